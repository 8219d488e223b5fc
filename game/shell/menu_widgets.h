#pragma once
// The widget kit the game's screens share, built on the UI factory in the game's look: placing a
// node on an anchor, icons, captions, the round icon button, the currency pill of the top bar and
// the card that holds a menu choice. The look gallery and the menus use this one copy.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/icon.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_theme.h"
#include "game/shell/game_icons.h"

namespace td::widgets {

// Anchors the node's box at a point of its parent (fractions) and moves its pivot there by `pos`.
RectTransform* Place(Component* node, glm::vec2 anchor, glm::vec2 pos);
Icon* AddIcon(GameObject* parent, const std::string& name, IconKind kind, float size, glm::vec4 color,
              glm::vec2 pos = {0, 0});
Label* Caption(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
               glm::vec2 pos, bool bold = true, glm::vec4 color = ui::theme().text,
               TextAlign align = TextAlign::Left);
// A round glass button with an icon in its middle (settings, back, close).
Button* IconButton(GameObject* parent, const std::string& name, IconKind kind, float size);

// A balance in the top bar: an icon in a tinted disc, the value, and a green "+" that leads to the
// store. The value label's digits keep their width as the count runs.
struct CurrencyPill {
  Shape* pill = nullptr;
  Icon* icon = nullptr;
  Label* value = nullptr;
  Button* add = nullptr;
};
CurrencyPill CreateCurrencyPill(GameObject* parent, const std::string& name, IconKind kind, glm::vec4 tint,
                                const std::string& value, float width = 250);

// A tall card for one choice of a menu (a race mode): a gradient in the card's colour, an icon, a
// title and a line under it; the whole card is the button.
struct ChoiceCard {
  Button* button = nullptr;
  Shape* background = nullptr;
  Icon* icon = nullptr;
  Label* title = nullptr;
  Label* subtitle = nullptr;
};
ChoiceCard CreateChoiceCard(GameObject* parent, const std::string& name, const std::string& title,
                            const std::string& subtitle, IconKind kind, glm::vec4 top, glm::vec4 bottom,
                            glm::vec2 size);

}  // namespace td::widgets
