/*
 * Builds composite widgets from UI factory nodes and returns pointers to the parts that callers
 * change later. Colours come from the current theme at the moment of building, so a later theme
 * change does not reach widgets built here through this code. Positions are offsets in the parent
 * with y upwards, unlike the icon shapes, whose y runs down.
 */
#include "game/shell/menu_widgets.h"

#include "engine/ui/ui_factory.h"

namespace td::widgets {

using ui::theme;

// The node must have a RectTransform; it is used unchecked. Setting both anchors to one point
// keeps the box from stretching with its parent.
RectTransform* Place(Component* node, glm::vec2 anchor, glm::vec2 pos) {
  RectTransform* rt = node->GetComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  return rt;
}

Icon* AddIcon(GameObject* parent, const std::string& name, IconKind kind, float size, glm::vec4 color, glm::vec2 pos) {
  RectTransform* rt = ui::CreateNode(parent, name, glm::vec2(size), pos);
  Icon* icon = rt->gameObject()->AddComponent<Icon>();
  // The shape is shared between icons of one kind; colour and size belong to this node, so tinting
  // one leaves the others alone.
  icon->icon = GameIcon(kind);
  icon->color = color;
  return icon;
}

Label* Caption(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
               glm::vec2 pos, bool bold, glm::vec4 color, TextAlign align) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  l->GetComponent<RectTransform>()->anchoredPosition = pos;
  return l;
}

Button* IconButton(GameObject* parent, const std::string& name, IconKind kind, float size) {
  Button* b = ui::CreateButton(parent, name, "", glm::vec2(size), {1, 1, 1, 0.16f}, {1, 1, 1, 0.06f});
  // Half the side as corner radius turns the square button into a circle.
  b->GetComponent<Shape>()->cornerRadius = size * 0.5f;
  AddIcon(b->gameObject(), "Icon", kind, size * 0.62f, theme().text);
  return b;
}

CurrencyPill CreateCurrencyPill(GameObject* parent, const std::string& name, IconKind kind, glm::vec4 tint,
                                const std::string& value, float width) {
  CurrencyPill out;
  out.pill = ui::CreateShape(parent, name, Shape::Kind::Rect, {width, 70}, {0, 0, 0, 0.35f});
  out.pill->cornerRadius = 35;
  out.pill->borderColor = {1, 1, 1, 0.12f};
  out.pill->borderWidth = 2;
  GameObject* p = out.pill->gameObject();
  // Centre of the disc, measured from the pill's middle: a width of 250 gives -88, so the 62-wide
  // disc starts at -119, 6 inside the left edge at -125.
  const float left = -width * 0.5f + 37;
  Shape* disc = ui::CreateShape(p, "IconDisc", Shape::Kind::Circle, {62, 62}, WithAlpha(tint, 0.22f), {left, 0});
  disc->raycastTarget = false;
  out.icon = AddIcon(p, "Icon", kind, 46, tint, {left, 0});
  out.value = Caption(p, "Value", value, 32, {width - 120, 60}, {-2, 0}, true, theme().text, TextAlign::Center);
  out.add = ui::CreateButton(p, "Add", "", {44, 44}, theme().go, theme().goDark);
  out.add->GetComponent<Shape>()->cornerRadius = 22;
  // Hung on the right edge, so it follows whatever width the pill has: its centre is 34 in, which
  // leaves 12 beside the 44-wide button.
  Place(out.add, {1, 0.5f}, {-34, 0});
  AddIcon(out.add->gameObject(), "Plus", IconKind::Plus, 26, theme().text);
  return out;
}

ChoiceCard CreateChoiceCard(GameObject* parent, const std::string& name, const std::string& title,
                            const std::string& subtitle, IconKind kind, glm::vec4 top, glm::vec4 bottom,
                            glm::vec2 size) {
  ChoiceCard out;
  out.button = ui::CreateButton(parent, name, "", size, top, bottom);
  // Shrinks less than a small button needs to, since the whole card moves under the finger.
  out.button->pressedScale = 0.97f;
  out.background = out.button->GetComponent<Shape>();
  out.background->cornerRadius = 30;
  GameObject* c = out.button->gameObject();
  // A lighter sheen over the top half reads as glass on a dark menu.
  Shape* sheen = ui::CreateShape(c, "Sheen", Shape::Kind::Rect, {size.x - 16, size.y * 0.45f}, {1, 1, 1, 0.10f},
                                 {0, size.y * 0.25f});
  sheen->cornerRadius = 24;
  // The sheen covers much of the button, so it must not catch the presses meant for it.
  sheen->raycastTarget = false;
  out.icon = AddIcon(c, "Icon", kind, size.x * 0.42f, theme().text, {0, size.y * 0.14f});
  out.title = Caption(c, "Title", title, 40, {size.x - 24, 56}, {0, -size.y * 0.22f}, true, theme().text,
                      TextAlign::Center);
  // A long title stays on one line instead of running down into the subtitle.
  out.title->wrap = false;
  out.subtitle = Caption(c, "Subtitle", subtitle, 24, {size.x - 28, 70}, {0, -size.y * 0.36f}, false,
                         {1, 1, 1, 0.85f}, TextAlign::Center);
  return out;
}

}  // namespace td::widgets
