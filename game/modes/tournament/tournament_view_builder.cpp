/*
 * Creates the tournament view's node tree in code and wires its references, taps and managers.
 * BuildTournamentView makes the root and calls BuildPhasePanel for each column, which in turn
 * calls BuildRacePanel for each row. Texts that depend on progress are created empty, to be filled
 * by the panels' own SetPanel. Positions count from the parent's centre with y upwards, except for
 * nodes passed through FromTop. AddTournamentLabel stands apart and only puts a badge on an
 * existing card.
 */
#include "game/modes/tournament/tournament_view_builder.h"

#include <string>

#include "engine/ui/icon.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/modes/tournament/tournament_label.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/modes/tournament/tournament_view.h"
#include "game/shell/game_icons.h"
#include "game/shell/palette.h"

namespace td {

namespace {

// A phase column: the race rows run down from under the title, the prize and the race button sit
// at the bottom, with room for one open row.
constexpr glm::vec2 kPhase{344, 820};
// A column step is 344 + 40 = 384, which puts the three columns at x = -384, 0 and 384.
constexpr float kPhaseGap = 40;
// The card's top edge lands at -100 + 410 = 310, just under the title, whose box ends at 352 - 30
// = 322.
constexpr float kPhaseY = -100;
constexpr glm::vec4 kTrophy{0.78f, 0.55f, 0.08f, 1};

Label* Text(GameObject* parent, const char* name, const std::string& text, float size, glm::vec2 box, glm::vec2 at,
            bool bold, glm::vec4 color, TextAlign align = TextAlign::Center) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  l->wrap = false;
  // Labels take no taps, so a label lying on a button does not block it.
  l->raycastTarget = false;
  l->GetComponent<RectTransform>()->anchoredPosition = at;
  return l;
}

Icon* IconAt(GameObject* parent, const char* name, IconKind kind, float size, glm::vec2 at, glm::vec4 color) {
  auto* icon = ui::CreateNode(parent, name, {size, size}, at)->gameObject()->AddComponent<Icon>();
  icon->icon = GameIcon(kind);
  icon->color = color;
  return icon;
}

// Anchored to the top of its parent, so it stays put while the parent grows downwards.
RectTransform* FromTop(Component* node, glm::vec2 at) {
  RectTransform* rt = node->GetComponent<RectTransform>();
  // Both anchors sit at the middle of the parent's top edge, so y is measured from that edge and
  // is negative going down.
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->anchoredPosition = at;
  return rt;
}

void Passive(Graphic* g) { g->raycastTarget = false; }

// The whole row is the button, not just the arrow. Children are placed with FromTop because the
// row's height changes from 81 to 380 and centred children would drift with it.
TournamentRacePanel* BuildRacePanel(GameObject* list, int index) {
  const glm::vec2 size = TournamentRacePanel::standardSize;
  Button* row = ui::CreateButton(list, "Race" + std::to_string(index + 1), "", size, palette::raised, palette::raised);
  GameObject* r = row->gameObject();
  // The details hang below the closed row's 81 units; the mask clips them to the row's current
  // height, so they are uncovered as it grows.
  r->AddComponent<RectMask>();
  Shape* look = row->GetComponent<Shape>();
  look->gradient = false;
  look->cornerRadius = 14;
  auto* panel = r->AddComponent<TournamentRacePanel>();
  panel->panelRect = row->GetComponent<RectTransform>();
  panel->expandButton = row;

  const float left = -size.x / 2;
  Shape* frame = ui::CreateShape(r, "AvatarFrame", Shape::Kind::Circle, {68, 68}, palette::panel);
  Passive(frame);
  // Half of the closed height of 81, which centres the portrait in the closed row.
  FromTop(frame, {left + 44, -40.5f});
  auto* avatar = ui::CreateNode(r, "Avatar", {62, 62})->gameObject()->AddComponent<DriverPortrait>();
  FromTop(avatar, {left + 44, -40.5f});
  panel->avatarImage = avatar;
  panel->raceIndexText = Text(r, "RaceIndex", "", 24, {190, 28}, {0, 0}, false, palette::textDim, TextAlign::Left);
  // The box is 190 wide, so its text starts at left + 87, clear of the portrait frame that ends at
  // left + 78.
  FromTop(panel->raceIndexText.get(), {left + 182, -24});
  panel->driverNameText = Text(r, "DriverName", "", 26, {190, 32}, {0, 0}, true, palette::text, TextAlign::Left);
  FromTop(panel->driverNameText.get(), {left + 182, -54});
  // How the race went, a badge on the portrait's corner.
  Shape* result = ui::CreateShape(r, "RaceResult", Shape::Kind::Circle, {26, 26}, palette::textDim);
  result->borderColor = palette::raised;
  result->borderWidth = 4;
  Passive(result);
  FromTop(result, {left + 68, -62});
  panel->raceResultIcon = result;
  RectTransform* arrow = FromTop(ui::CreateNode(r, "Arrow", {36, 36}), {size.x / 2 - 26, -40.5f});
  Icon* chevron = IconAt(arrow->gameObject(), "Icon", IconKind::Back, 30, {0, 0}, palette::textDim);
  // This turn belongs to the icon, while RaceDetailsButton turns the parent node by 180. Keeping
  // them on separate nodes lets the arrow flip without losing its base direction.
  chevron->GetComponent<RectTransform>()->localRotation = 90;  // points down while the row is closed
  panel->expandButtonParent = arrow;

  // The rival up close, under the row, shown while the row is open.
  RectTransform* details = FromTop(ui::CreateNode(r, "Details", {size.x, 290}), {0, -81 - 145});
  GameObject* d = details->gameObject();
  struct Line {
    const char* caption;
    const char* name;
    float y;
    glm::vec4 color;
    // A pointer to the panel's member lets the loop below store each created label in its own
    // field.
    Ref<Label> TournamentRacePanel::*field;
  };
  // The lines are 65 apart; the skill line built after the loop follows the same step, from -20 to
  // -85.
  const Line lines[] = {{"LENGTH", "RaceLength", 110, palette::attention, &TournamentRacePanel::raceLengthText},
                        {"CAR", "CarName", 45, palette::text, &TournamentRacePanel::carNameText},
                        {"CAR SCORE", "CarScore", -20, palette::cash, &TournamentRacePanel::carScoreText}};
  for (const Line& line : lines) {
    Text(d, "Caption", line.caption, 24, {140, 30}, {left + 85, line.y}, false, palette::textDim, TextAlign::Left);
    panel->*line.field = Text(d, line.name, "", 30, {130, 40}, {left + 235, line.y}, true, line.color, TextAlign::Left);
  }
  Text(d, "Caption", "SKILL", 24, {140, 30}, {left + 85, -85}, false, palette::textDim, TextAlign::Left);
  for (int i = 0; i < 5; ++i) {
    // Five marks, 24 apart, start where the value column does; SetPanel recolours them by the
    // rival's skill.
    Shape* mark = ui::CreateShape(d, "Skill", Shape::Kind::Circle, {20, 20}, palette::good, {left + 182 + i * 24.0f, -85});
    Passive(mark);
    panel->driverSkillImages.emplace_back(mark);
  }
  // The starting state has to match isExpanded, which begins as false.
  d->SetActive(false);
  panel->driverDetailsParent = d;
  return panel;
}

// Builds the locked, completed and racing looks of the card on top of each other, all switched on.
// TournamentPhasePanel::SetPanel picks the ones to show, so the card is not fit to be seen before
// that call.
TournamentPhasePanel* BuildPhasePanel(GameObject* parent, int index, float x, TournamentView& view) {
  Shape* card = ui::CreatePanel(parent, "Phase" + std::to_string(index + 1), kPhase, {x, kPhaseY});
  GameObject* c = card->gameObject();
  auto* panel = c->AddComponent<TournamentPhasePanel>();
  // Half the card's height, 410: its top edge is at y = top and its bottom edge at -top.
  const float top = kPhase.y / 2;

  // An open or won phase wears the tournament's gold band.
  Shape* band = ui::CreateShape(c, "Unlocked", Shape::Kind::Rect, {kPhase.x, 10}, kTrophy, {0, top - 5});
  Passive(band);
  panel->phaseUnlocked = band->gameObject();
  panel->phaseText = Text(c, "PhaseName", "", 44, {300, 56}, {0, top - 50}, true, palette::text);

  GameObject* locked = ui::CreateNode(c, "Locked", kPhase)->gameObject();
  IconAt(locked, "Padlock", IconKind::Lock, 110, {0, 60}, palette::textDim);
  panel->unlockText = Text(locked, "UnlockText", "", 32, {300, 90}, {0, -60}, true, palette::textDim);
  // Text turns wrapping off; this sentence needs more than one line.
  panel->unlockText->wrap = true;
  panel->phaseLocked = locked;

  GameObject* completed = ui::CreateNode(c, "Completed", kPhase)->gameObject();
  Shape* disc = ui::CreateShape(completed, "Disc", Shape::Kind::Circle, {150, 150}, palette::good, {0, 70});
  Passive(disc);
  IconAt(disc->gameObject(), "Check", IconKind::Check, 90, {0, 0}, palette::backdrop);
  Text(completed, "Label", "COMPLETED", 40, {320, 56}, {0, -50}, true, palette::good);
  panel->completedParent = completed;

  GameObject* races = ui::CreateNode(c, "Races", kPhase)->gameObject();
  // The list starts 90 below the card's top and is 560 tall. One open row and two closed ones need
  // 380 + 2 * 81 + 2 * 8 = 558, so a second open row would not fit.
  RectTransform* list = ui::CreateNode(races, "List", {TournamentRacePanel::standardSize.x, 560}, {0, top - 90 - 280});
  auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->spacing = 8;
  column->childAlignment = ChildAlignment::UpperCenter;
  for (int i = 0; i < 3; ++i) {
    TournamentRacePanel* race = BuildRacePanel(list->gameObject(), i);
    panel->racePanels.emplace_back(race);
    // The view's list gathers the rows of all the phases, so opening one closes an open row on any
    // card.
    view.allPanelsList.emplace_back(race);
    Ref<TournamentRacePanel> ref(race);
    Ref<TournamentView> viewRef(&view);
    // Part of the rule of one open row: the tapped row raises onExpand before its own state flips,
    // and the view then folds the others.
    race->onExpand.Subscribe(race->SharedFromThis<TournamentRacePanel>(), [viewRef] {
      if (viewRef) viewRef->HideAllPanels();
    });
    race->expandButton->onClick.Subscribe(race->SharedFromThis<TournamentRacePanel>(), [ref] {
      // Passing false makes the tap a toggle; true would only ever close the row.
      if (ref) ref->RaceDetailsButton(false);
    });
  }
  Button* start = ui::CreateButton(races, "RaceButton", "", {300, 90});
  // The button covers -400 to -310, leaving 10 units to the card's bottom edge at -410.
  start->GetComponent<RectTransform>()->anchoredPosition = {0, -top + 55};
  Text(start->gameObject(), "Label", "RACE", 44, {160, 56}, {-55, 0}, true, palette::text);
  Shape* cost = ui::CreateShape(start->gameObject(), "Cost", Shape::Kind::Rect, {100, 52}, {0, 0, 0, 0.35f}, {85, 0});
  cost->cornerRadius = 26;
  Passive(cost);
  IconAt(cost->gameObject(), "Energy", IconKind::Energy, 28, {-22, 0}, palette::attention);
  panel->energyCostText = Text(cost->gameObject(), "EnergyCost", "", 28, {56, 40}, {20, 0}, true, palette::text);
  panel->raceButton = start;
  Ref<TournamentPhasePanel> phaseRef(panel);
  start->onClick.Subscribe(start->SharedFromThis<Button>(), [phaseRef] {
    if (phaseRef) phaseRef->RaceButton();
  });
  panel->raceParent = races;

  // The prize strip covers -300 to -250, between the race button's top at -310 and the list's
  // lower end at -240.
  GameObject* prize = ui::CreateNode(c, "Rewards", {kPhase.x, 50}, {0, -top + 135})->gameObject();
  Text(prize, "Caption", "PRIZE", 24, {90, 30}, {-118, 0}, false, palette::textDim, TextAlign::Left);
  IconAt(prize, "CashIcon", IconKind::Cash, 32, {-50, 0}, palette::cash);
  panel->coinsRewardText = Text(prize, "Coins", "", 30, {100, 40}, {18, 0}, true, palette::cash, TextAlign::Left);
  IconAt(prize, "GemIcon", IconKind::Gem, 32, {90, 0}, palette::gems);
  panel->gemsRewardText = Text(prize, "Gems", "", 30, {60, 40}, {136, 0}, true, palette::gems, TextAlign::Left);
  panel->rewardsParent = prize;

  // The sweep the tournament's lesson runs over each phase in turn, over everything on the card.
  auto* glow = ui::CreateStretched(c, "Glow")->gameObject()->AddComponent<ShineEffect>();
  // The sweep does not repeat by itself.
  glow->loop = false;
  glow->sweepSeconds = 0.6f;
  start->gameObject()->AddComponent<ShineEffect>();
  return panel;
}

}  // namespace

TournamentView* BuildTournamentView(GameObject* parent, const ManagerAssets& managers) {
  RectTransform* root = ui::CreateStretched(parent, "Tournament");
  auto* frameworkView = root->gameObject()->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu";
  frameworkView->viewName = "Tournament";
  frameworkView->startHidden = true;
  GameObject* r = root->gameObject();
  // The UIView carries the category and name the view is shown by; TournamentView on the same
  // object carries the content.
  auto* view = r->AddComponent<TournamentView>();
  view->tournamentManager = managers.Find<TournamentManager>();
  view->energyManager = managers.Find<EnergyManager>();

  view->tournamentNameText = Text(r, "TournamentName", "", 44, {900, 60}, {0, 352}, true, kTrophy);
  // The width is 3 * 344 + 2 * 40 = 1112, exactly the three columns and the gaps between them.
  GameObject* phases = ui::CreateNode(r, "Phases", {3 * kPhase.x + 2 * kPhaseGap, kPhase.y})->gameObject();
  // The offset of i - 1 centres the row for three phases only; a different kPhases would need
  // another offset. Panel i must be added in order, since the view hands it phase i.
  for (int i = 0; i < TournamentManager::kPhases; ++i)
    view->phasePanels.emplace_back(BuildPhasePanel(phases, i, (i - 1) * (kPhase.x + kPhaseGap), *view));

  Button* restart = ui::CreateButton(r, "RestartButton", "RACE AGAIN", {360, 90});
  restart->GetComponent<RectTransform>()->anchoredPosition = {0, -100};
  restart->onClick.Subscribe(restart->SharedFromThis<Button>(), [view] { view->RestartTournament(); });
  // Hidden until SetPanels finds every phase won.
  restart->gameObject()->SetActive(false);
  view->restartParent = restart->gameObject();
  return view;
}

void AddTournamentLabel(GameObject* card, const ManagerAssets& managers) {
  if (!card) return;
  // The badge is placed from the card's size, so the card must have its final size before this
  // call.
  const glm::vec2 size = RectTransform::Of(card)->sizeDelta;
  // At 150 by 52, the badge sits 20 units in from the card's left edge and 30 below its top.
  Shape* badge = ui::CreateShape(card, "PhaseBadge", Shape::Kind::Rect, {150, 52}, {0, 0, 0, 0.35f},
                                 {-size.x / 2 + 95, size.y / 2 - 56});
  badge->cornerRadius = 26;
  Passive(badge);
  Text(badge->gameObject(), "Caption", "PHASE", 24, {90, 32}, {-22, 0}, true, palette::textDim);
  auto* label = badge->gameObject()->AddComponent<TournamentLabel>();
  label->tournamentManager = managers.Find<TournamentManager>();
  // Created empty; the TournamentLabel component holds the reference through which the number is
  // written.
  label->phaseLabel = Text(badge->gameObject(), "Phase", "", 30, {40, 40}, {45, 0}, true, palette::text);
}

}  // namespace td
