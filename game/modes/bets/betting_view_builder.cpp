/*
 * Creates the bet menu's nodes in code and stores references to them in the view and its panels;
 * texts that depend on the game's state start empty. BuildBettingView makes the root, looks up the
 * managers, then builds a DriverPanel for each slot, the race controls and the lock. A panel is a
 * header strip with a details block beneath it, and the card's height decides how much of the two
 * shows. DriverPanel::SetPanel and OpponentDriverSelectionView later fill and switch these nodes
 * by index, so the order in which the vectors are filled matters to both.
 */
#include "game/modes/bets/betting_view_builder.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/cars_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/manager_assets.h"
#include "game/data/store_opener.h"
#include "game/data/wallet.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/bets/opponent_driver_selection_view.h"
#include "game/shell/menu_widgets.h"
#include "game/shell/palette.h"

namespace td {

namespace {

using widgets::AddIcon;
using widgets::Caption;

// Decoration that took pointer rays could swallow presses meant for a control or for whatever lies
// behind it.
void Passive(Graphic* g) { g->raycastTarget = false; }

// A node pinned to the top edge of its parent, so it stays put while the parent grows downwards.
RectTransform* TopNode(GameObject* parent, const char* name, glm::vec2 size, float fromTop) {
  // Anchor and pivot both sit at the top centre, so the offset runs from edge to edge: a fromTop
  // of 115 puts the node's top 115 units below the parent's, whatever the parent's height. The
  // minus sign is there because y grows upwards.
  RectTransform* rt = ui::CreateNode(parent, name, size);
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -fromTop};
  return rt;
}

Button* SmallButton(GameObject* parent, const char* name, const char* caption, glm::vec2 size, glm::vec2 at,
                    glm::vec4 top, glm::vec4 bottom) {
  Button* b = ui::CreateButton(parent, name, caption, size, top, bottom);
  b->GetComponent<RectTransform>()->anchoredPosition = at;
  // Half the height rounds the ends fully: a 72 by 72 button becomes a circle of radius 36, the
  // 190 by 72 one a pill.
  b->GetComponent<Shape>()->cornerRadius = size.y * 0.5f;
  return b;
}

// The always-visible strip: the driver and, by the slot's state, their car or the countdown.
void BuildHeader(DriverPanel& panel, GameObject* root, const DriverPanel& sizes) {
  // The header takes the collapsed size and offset 0, so it fills a closed card exactly and stays
  // at the top of an open one.
  GameObject* h = TopNode(root, "Header", sizes.standardSize, 0)->gameObject();
  Shape* frame = ui::CreateShape(h, "Frame", Shape::Kind::Circle, {94, 94}, palette::raised, {-470, 0});
  Passive(frame);
  panel.avatarImage = ui::CreateNode(h, "Avatar", {86, 86}, {-470, 0})->gameObject()->AddComponent<DriverPortrait>();
  panel.driverNameText = Caption(h, "DriverName", "", 34, {380, 44}, {-215, 16}, true, palette::text);
  // The five marks stand 22 units apart, from x -395 to -307. SetPanel lights them by index, so
  // they must be appended from left to right.
  for (int i = 0; i < 5; ++i) {
    Shape* mark = ui::CreateShape(h, "Skill", Shape::Kind::Circle, {16, 16}, palette::good, {-395 + i * 22.0f, -26});
    Passive(mark);
    panel.driverSkillImages.emplace_back(mark);
  }

  // This node and "Unavailable" below share the same area of the header. SetPanel turns one on and
  // the other off from the slot's isActive flag.
  GameObject* available = ui::CreateNode(h, "Available", sizes.standardSize)->gameObject();
  panel.driverAvailableParent = Ref<GameObject>(available);
  panel.carNameText = Caption(available, "CarName", "", 28, {300, 40}, {110, 16}, true, palette::text);
  Caption(available, "ScoreLabel", "CAR SCORE", 24, {300, 34}, {110, -24}, false, palette::textDim);
  panel.carScoreText = Caption(available, "CarScore", "", 34, {140, 44}, {300, -20}, true, palette::text);

  GameObject* waiting = ui::CreateNode(h, "Unavailable", sizes.standardSize)->gameObject();
  panel.driverUnavailableParent = Ref<GameObject>(waiting);
  Caption(waiting, "NextLabel", "NEXT DRIVER IN", 24, {260, 34}, {60, 18}, false, palette::textDim);
  panel.unlockText = Caption(waiting, "Countdown", "", 40, {200, 50}, {30, -20}, true, palette::attention);
  // The button's own caption stays empty because a label, a gem and the cost are laid side by side
  // on it. Scaling by 0.6 with a last factor of 1 darkens the bottom colour and leaves its alpha
  // alone.
  Button* speedUp = SmallButton(waiting, "SpeedUpButton", "", {190, 72}, {300, 0}, palette::gems,
                                palette::gems * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  panel.speedUpButton = speedUp;
  Caption(speedUp->gameObject(), "Label", "NOW", 28, {90, 40}, {-36, 0}, true, palette::text, TextAlign::Center);
  AddIcon(speedUp->gameObject(), "Gem", IconKind::Gem, 30, palette::text, {30, 0});
  panel.speedUpCostText = Caption(speedUp->gameObject(), "Cost", "", 28, {40, 40}, {66, 0}, true, palette::text);

  Button* expand = SmallButton(h, "ExpandButton", "", {84, 84}, {478, 0}, {1, 1, 1, 0.16f}, {1, 1, 1, 0.06f});
  panel.expandButton = expand;
  RectTransform* arrow = ui::CreateNode(expand->gameObject(), "Arrow", {44, 44});
  panel.expandButtonParent = Ref<RectTransform>(arrow);
  Icon* icon = AddIcon(arrow->gameObject(), "Icon", IconKind::Play, 44, palette::text);
  // The icon's quarter turn is kept on this inner node because DriverDetailsButton turns the outer
  // "Arrow" node between 0 and 180 degrees and would overwrite it there.
  icon->GetComponent<RectTransform>()->localRotation = -90;
}

// What the expanded slot adds: the car, the strip's length and the stake.
void BuildDetails(DriverPanel& panel, GameObject* root, const DriverPanel& sizes, CarsManager* cars) {
  // With the default sizes this is 450 - 115 = 335 units high and starts 115 below the top, so
  // header and details together fill the expanded card.
  const glm::vec2 size{sizes.expandedSize.x, sizes.expandedSize.y - sizes.standardSize.y};
  GameObject* d = TopNode(root, "Details", size, sizes.standardSize.y)->gameObject();
  panel.driverDetailsParent = Ref<GameObject>(d);
  Shape* divider = ui::CreateShape(d, "Divider", Shape::Kind::Rect, {1000, 2}, {1, 1, 1, 0.1f}, {0, size.y / 2 - 4});
  Passive(divider);
  Image* car = ui::CreateImage(d, "CarImage", {384, 192});
  car->GetComponent<RectTransform>()->anchoredPosition = {-300, 30};
  car->raycastTarget = false;
  panel.carImage = car;
  panel.carsManager = cars;
  panel.extendedCarNameText = Caption(d, "ExtendedCarName", "", 30, {384, 40}, {-300, -100}, true, palette::text,
                                      TextAlign::Center);

  // These captions must stay in the order of DriverPanel::raceLengths (250, 500, 1000): SetPanel
  // compares entry i of that array with the race and lights marker i.
  const char* lengths[3] = {"1/4 mile", "1/2 mile", "1 mile"};
  for (int i = 0; i < 3; ++i) {
    Shape* marker = ui::CreateShape(d, std::string("Distance") + std::to_string(i + 1), Shape::Kind::Rect, {150, 44},
                                    palette::Rgb(0x0D0F12), {80 + i * 165.0f, 120});
    marker->cornerRadius = 22;
    Passive(marker);
    panel.distanceImages.emplace_back(marker);
    panel.distanceTexts.emplace_back(Caption(marker->gameObject(), "Label", lengths[i], 24, {150, 36}, {0, 0}, true,
                                             palette::text, TextAlign::Center));
  }

  panel.stakeDownButton = SmallButton(d, "StakeDown", "-", {72, 72}, {40, 25}, {1, 1, 1, 0.16f}, {1, 1, 1, 0.06f});
  // The range given here is provisional. SetPanel replaces both limits with ones drawn from the
  // player's cash and the driver's highest bet.
  Slider* slider = ui::CreateSlider(d, "BetSlider", {300, 24}, 1, 1000, true);
  slider->GetComponent<RectTransform>()->anchoredPosition = {245, 25};
  panel.betSlider = slider;
  // The handle is kept separately so that the hint animation can sway it without touching the
  // slider's value, and so the stake.
  panel.sliderHandle = slider->handleRect;
  panel.stakeUpButton = SmallButton(d, "StakeUp", "+", {72, 72}, {450, 25}, {1, 1, 1, 0.16f}, {1, 1, 1, 0.06f});

  Caption(d, "BetLabel", "BET", 24, {100, 34}, {60, -65}, false, palette::textDim);
  AddIcon(d, "BetCash", IconKind::Cash, 34, palette::cash, {30, -105});
  panel.betValueText = Caption(d, "BetValue", "", 36, {180, 46}, {140, -105}, true, palette::cash);
  Caption(d, "RewardLabel", "WIN", 24, {100, 34}, {300, -65}, false, palette::textDim);
  AddIcon(d, "RewardCash", IconKind::Cash, 34, palette::cash, {270, -105});
  panel.rewardValueText = Caption(d, "RewardValue", "", 36, {180, 46}, {380, -105}, true, palette::good);
}

DriverPanel* BuildDriverPanel(GameObject* column, int slot, CarsManager* cars) {
  // The card starts at the collapsed size, which has to agree with DriverPanel::standardSize
  // because isExpanded starts out false.
  Shape* card = ui::CreatePanel(column, "Slot" + std::to_string(slot + 1), {1076, 115});
  GameObject* root = card->gameObject();
  auto* panel = root->AddComponent<DriverPanel>();
  panel->panelIndex = slot;
  // The panel is passed twice: once to receive the references, once as the source of the card
  // sizes, which already hold their defaults from the class.
  BuildHeader(*panel, root, *panel);
  BuildDetails(*panel, root, *panel, cars);
  // Hidden to match isExpanded being false; the first DriverDetailsButton call switches the
  // details on before the card grows.
  panel->driverDetailsParent->SetActive(false);
  // The details have their full height from the start, so the mask is what uncovers them gradually
  // while the card's height is animated.
  root->AddComponent<RectMask>();
  return panel;
}

void BuildRaceControls(OpponentDriverSelectionView& view, GameObject* r) {
  RectTransform* controls = ui::CreateNode(r, "RaceControls", {420, 150}, {650, -330});
  view.raceButton = Ref<GameObject>(controls->gameObject());
  Button* start = ui::CreateButton(controls->gameObject(), "StartRaceButton", "", {400, 130});
  OpponentDriverSelectionView* owner = &view;
  // The handler reaches the view through a plain pointer; the view's component sits on an ancestor
  // of this button.
  start->onClick.Subscribe(start->SharedFromThis<Button>(), [owner] { owner->StartBetRace(); });
  view.startRaceButton = start;
  // Registered for Paint, which recolours the button grey or green according to the stake and the
  // energy.
  view.raceImages.emplace_back(start->GetComponent<Shape>());
  // "SetBet" and "Play" are two faces of one button, stacked at the same place and size.
  // ActivateRace and DeactivateRace show one and hide the other, so a change to one face needs a
  // look at both methods.
  GameObject* setBet = ui::CreateNode(start->gameObject(), "SetBet", {400, 130})->gameObject();
  view.setBetParent = Ref<GameObject>(setBet);
  Caption(setBet, "Label", "SET YOUR BET", 38, {380, 60}, {0, 0}, true, palette::text, TextAlign::Center);
  GameObject* play = ui::CreateNode(start->gameObject(), "Play", {400, 130})->gameObject();
  view.playParent = Ref<GameObject>(play);
  Caption(play, "Label", "RACE", 52, {220, 70}, {-60, 0}, true, palette::text, TextAlign::Center);
  Shape* cost = ui::CreateShape(play, "Cost", Shape::Kind::Rect, {120, 60}, {0, 0, 0, 0.35f}, {110, 0});
  cost->cornerRadius = 30;
  Passive(cost);
  AddIcon(cost->gameObject(), "Energy", IconKind::Energy, 32, palette::attention, {-26, 0});
  view.energyCostText = Caption(cost->gameObject(), "EnergyCost", "", 30, {60, 44}, {24, 0}, true, palette::text,
                                TextAlign::Center);
}

// The minimum is written into the caption once, at build time, while SetDriverPanels reads
// minBetValue each time it decides whether to show the overlay.
void BuildLock(OpponentDriverSelectionView& view, GameObject* r, int minBet) {
  Shape* lock = ui::CreateShape(r, "Lock", Shape::Kind::Rect, {1120, 460}, WithAlpha(palette::backdrop, 0.92f), {-260, 20});
  lock->cornerRadius = 24;
  view.lockParent = Ref<GameObject>(lock->gameObject());
  GameObject* l = lock->gameObject();
  AddIcon(l, "Padlock", IconKind::Lock, 96, palette::text, {0, 120});
  Caption(l, "Text", "You need at least " + std::to_string(minBet) + " cash to place a bet", 36, {1000, 50}, {0, 20},
          true, palette::text, TextAlign::Center);
  Button* refresh = ui::CreateButton(l, "RefreshButton", "GET CASH", {360, 100}, palette::cash,
                                     palette::cash * glm::vec4(0.7f, 0.7f, 0.7f, 1));
  refresh->GetComponent<RectTransform>()->anchoredPosition = {0, -110};
  refresh->onClick.Subscribe(refresh->SharedFromThis<Button>(), [] { StoreOpener::Open(StoreTab::Cash); });
  view.refreshButton = refresh;
  // Starts hidden; SetDriverPanels decides on the overlay whenever it refreshes the slots.
  lock->gameObject()->SetActive(false);
}

}  // namespace

OpponentDriverSelectionView* BuildBettingView(GameObject* parent, const ManagerAssets& managers) {
  RectTransform* root = ui::CreateStretched(parent, "OpponentDriverSelection");
  auto* frameworkView = root->gameObject()->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu";
  frameworkView->viewName = "OpponentDriverSelection";
  frameworkView->startHidden = true;
  GameObject* r = root->gameObject();
  auto* view = r->AddComponent<OpponentDriverSelectionView>();
  // A lookup may leave these null: the view tests its managers before using them, and the lock's
  // text falls back to 1000 without a betting manager.
  view->bettingManager = managers.Find<BettingManager>();
  view->energyManager = managers.Find<EnergyManager>();
  view->wallet = managers.Find<Wallet>();

  RectTransform* column = ui::CreateNode(r, "Slots", {1076, 780}, {-260, -40});
  auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Three closed cards take 3 * 115 + 2 * 24 = 393 of the column's 780 units, and a single open
  // one takes 450, so both arrangements fit.
  layout->spacing = 24;
  layout->childAlignment = ChildAlignment::MiddleCenter;
  CarsManager* cars = managers.Find<CarsManager>();
  for (int slot = 0; slot < BettingManager::kSlots; ++slot) {
    DriverPanel* panel = BuildDriverPanel(column->gameObject(), slot, cars);
    // The panel needs the way back to the view so that the first move of its slider can call
    // ActivateRace.
    panel->selectDriverView = Ref<OpponentDriverSelectionView>(view);
    // Appended in slot order, since the view uses a panel's index as the slot number when it fills
    // the panel and when it starts the race.
    view->driverPanels.emplace_back(panel);
  }
  Caption(r, "Rules", "A win pays twice your bet, a draw gives it back, a loss keeps it", 26, {1076, 40}, {-260, -455},
          false, palette::textDim, TextAlign::Center);
  BuildRaceControls(*view, r);
  BuildLock(*view, r, view->bettingManager ? view->bettingManager->minBetValue : 1000);
  // No slot is expanded yet, so there is no race to offer; OnExpand brings the controls up.
  view->raceButton->SetActive(false);
  return view;
}

}  // namespace td
