/*
 * Builds the "RaceTypeSelection" view: a back button, a button for the player's runs and a row
 * with one card for each race mode in the menu content. Each card's button object receives a
 * RaceTypeButton and a ButtonHighlight, and both are registered with the RaceTypeSelectionView.
 * Lock states are not settled here; the view has the buttons work them out when it starts to show.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/messages.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_factory.h"
#include "game/menus/menu_builders.h"
#include "game/menus/menu_content.h"
#include "game/menus/race_type_selection_view.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/race/defined_strings.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

using ui::theme;
using widgets::Place;

namespace {

struct ModeLook {
  IconKind icon;
  glm::vec4 color;
};

// Each mode keeps its colour and symbol on every screen that names it.
ModeLook LookOf(const std::string& raceType) {
  if (raceType == DefinedStrings::QuickRace) return {IconKind::Play, theme().accent};
  if (raceType == DefinedStrings::CareerRace) return {IconKind::Flag, theme().blue};
  if (raceType == DefinedStrings::TournamentRace) return {IconKind::Trophy, {0.78f, 0.55f, 0.08f, 1}};
  if (raceType == DefinedStrings::BettingRace) return {IconKind::Cash, {0.13f, 0.62f, 0.38f, 1}};
  if (raceType == BracketMode::kRaceType) return {IconKind::Gear, {0.78f, 0.24f, 0.52f, 1}};
  // Modes not matched above, the PVP race among them, share this look.
  return {IconKind::Star, {0.55f, 0.25f, 0.85f, 1}};
}

}  // namespace

void BuildRaceTypeSelection(GameObject* parent) {
  UIView* view = CreateMenuView(parent, "RaceTypeSelection");
  GameObject* v = view->gameObject();
  auto* selection = v->AddComponent<RaceTypeSelectionView>();

  Button* back = widgets::IconButton(v, "BackButton", IconKind::Back, 96);
  Place(back, {0, 1}, {90, -210});
  back->onClick.Subscribe(back->SharedFromThis<Button>(), [] { BackButton::Execute(); });
  // The player's own runs and their ghosts, beside the modes.
  Button* runs = ui::CreateButton(v, "MyRunsButton", "MY RUNS", {320, 100}, palette::nitro,
                                   palette::nitro * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  Place(runs, {1, 0}, {-210, 110});
  runs->onClick.Subscribe(runs->SharedFromThis<Button>(), [] { Messages::SendGameEvent("ShowMyRuns"); });

  const std::vector<RaceModeEntry>& modes = MenuContent::Current().raceModes;
  const float gap = 34;
  // The cards share the canvas' width, at most 330 each.
  const float cards = static_cast<float>(std::max<size_t>(modes.size(), 1));
  // The gaps come off the 1800 first and the rest is split evenly, rounded down so the row never
  // exceeds it. Five modes would get 332 each and are capped at 330; six get 271, and 6 * 271 + 5
  // * 34 makes a row of 1796.
  const glm::vec2 card{std::min(330.0f, std::floor((1800.0f - gap * (cards - 1)) / cards)), 540};
  const float width = static_cast<float>(modes.size()) * card.x + static_cast<float>(modes.size() - 1) * gap;
  RectTransform* row = ui::CreateNode(v, "Modes", {width, card.y}, {0, -70});
  for (size_t i = 0; i < modes.size(); ++i) {
    const RaceModeEntry& mode = modes[i];
    const ModeLook look = LookOf(mode.raceType);
    widgets::ChoiceCard c = widgets::CreateChoiceCard(row->gameObject(), mode.raceType, mode.raceType, mode.subtitle,
                                                      look.icon, look.color, {0.06f, 0.07f, 0.10f, 1}, card);
    // Positions are card centres measured from the row's centre. With six cards the first sits at
    // -898 + 135.5 = -762.5 and each next one 305 further right, so the last lands at 762.5.
    c.background->GetComponent<RectTransform>()->anchoredPosition = {
        -width * 0.5f + card.x * 0.5f + static_cast<float>(i) * (card.x + gap), 0};
    // The centre lies 56 in from the card's top and right edges, which leaves a margin of 21
    // around an icon of 70.
    Icon* padlock = widgets::AddIcon(c.button->gameObject(), "Padlock", IconKind::Lock, 70, theme().text,
                                     {card.x * 0.5f - 56, card.y * 0.5f - 56});
    // Added to the object that carries the card's Button, because RaceTypeButton looks for one on
    // its own object when none is set.
    auto* button = c.button->gameObject()->AddComponent<RaceTypeButton>();
    button->raceType = mode.raceType;
    button->eventName = mode.eventName;
    // SetButton writes this colour over the card's background, so without it an unlocked card
    // would turn the default white.
    button->unlockedColor = look.color;
    button->buttonImages = {Ref<Graphic>(c.background)};
    button->padlock = Ref<GameObject>(padlock->gameObject());
    selection->raceButtons.emplace_back(button);
    auto* highlight = c.button->gameObject()->AddComponent<ButtonHighlight>();
    highlight->handTarget = RectTransform::Of(c.button->gameObject());
    highlight->shine = c.button->gameObject()->AddComponent<ShineEffect>();
    // The view finds a highlight by race type, so the key must be the same text the modes are
    // named by.
    selection->highlights[mode.raceType] = highlight;
  }
}

}  // namespace td
