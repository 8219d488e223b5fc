/*
 * Shows a drawn rival with both dial-ins and starts the race against it. DrawRival makes a new
 * race object and stores the rival's dial in it; Refresh adds the player's dial and rewrites the
 * labels from it. A margin change goes through Refresh too, so the race that RaceButton hands over
 * carries the dials on screen. The raceStarting flag blocks a second start until the view is shown
 * again.
 */
#include "game/modes/bracket/bracket_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/energy_manager.h"
#include "game/modes/bracket/dial_in.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "game/shell/palette.h"
#include "game/shell/utils.h"

namespace td {

namespace {

// Two decimals match the hundredths that RoundDial keeps, so the text shows the dial that is
// raced.
std::string Dial(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(seconds));
  return text;
}

}  // namespace

void BracketView::OnShowStarted() {
  // Cleared before the draw, because Refresh reads the flag to decide whether the race button can
  // be pressed.
  raceStarting = false;
  DrawRival();
}

void BracketView::DrawRival() {
  const std::shared_ptr<CarData> car = selectedCar ? selectedCar->Value() : nullptr;
  // Dropped before the draw, so without a car or a matching opponent Refresh finds no race and
  // disables the button instead of offering the previous rival.
  race.reset();
  if (quickRaceManager && car)
    if (std::shared_ptr<QuickRaceData> entry = quickRaceManager->GetRandomOpponent(car->GetScore())) {
      // Each draw fills a new object: the dials are written to it and not to the pool's entry, and
      // a race already handed over is left alone by a later draw.
      race = std::make_shared<BracketRaceData>();
      race->opponent = entry->opponent;
      race->raceLength = entry->raceLength;
      race->enviroType = entry->enviroType;
      race->enviroSide = entry->enviroSide;
      race->cashReward = entry->cashReward;
      // The rival's dial does not depend on the margin, so it is worked out once per draw; the
      // player's is redone in Refresh.
      if (race->opponent) race->rivalDialIn = RivalDialIn(*race->opponent, race->raceLength);
    }
  Refresh();
}

void BracketView::ChangeMargin(float by) {
  // Rounding to whole hundredths keeps repeated steps from gathering float error. From 0.10 a step
  // up gives 0.15; from 0.50 it gives 0.55, which the clamp brings back to 0.50.
  margin = std::clamp(std::round((margin + by) * 100.0f) / 100.0f, 0.0f, DialInRules::kMaxMargin);
  Refresh();
}

void BracketView::Refresh() {
  const std::shared_ptr<CarData> car = selectedCar ? selectedCar->Value() : nullptr;
  const bool ready = race && race->opponent && car;
  if (raceButton) raceButton->interactable = ready && !raceStarting;
  // Written before the early return, so the margin buttons still show their effect when there is
  // no rival.
  if (marginLabel) marginLabel->SetText("MARGIN -" + Dial(margin));
  if (!ready) {
    if (rivalName) rivalName->SetText(car ? "No rival found" : "Choose a car in the garage first");
    return;
  }
  int runs = 0;
  // Stored in the race itself, which is what the start hands over. With a mean of 12.62 and a
  // margin of 0.10 the dial is 12.52.
  race->playerDialIn = PlayerDialIn(*car, race->raceLength, margin, runs);
  const Opponent& rival = *race->opponent;
  if (rivalName) rivalName->SetText(rival.opponentName);
  if (rivalCar) rivalCar->SetText(rival.carAsset ? rival.carAsset->carName : "");
  if (rivalDial) rivalDial->SetText("DIAL-IN " + Dial(race->rivalDialIn));
  if (playerCar) playerCar->SetText(car->CarAsset ? car->CarAsset->carName : car->carAssetKey);
  // A count of zero means that no logged run matched and the dial was predicted from the car.
  if (playerBasis)
    playerBasis->SetText(runs > 0 ? "Mean of your last " + std::to_string(runs) + (runs == 1 ? " run" : " runs") +
                                        " with this car, less your margin"
                                  : "No runs with this car here yet: a guess from the car");
  if (playerDial) playerDial->SetText("DIAL-IN " + Dial(race->playerDialIn));
  const float rivalOffset = RivalStartOffset(race->playerDialIn, race->rivalDialIn);
  if (startLabel) {
    // Both dials are rounded to the hundredth, so different dials lie about 0.01 or more apart and
    // half of that separates them from equal ones. Dials of 12.50 for the player and 13.10 for the
    // rival give -0.60: the rival leaves first and the player's start reads +0.60 s.
    if (std::abs(rivalOffset) < 0.005f)
      startLabel->SetText("You both start together");
    else if (rivalOffset < 0)
      startLabel->SetText("Your start: +" + Dial(-rivalOffset));
    else
      startLabel->SetText("You start first, the rival +" + Dial(rivalOffset));
  }
  if (lengthLabel) lengthLabel->SetText(RaceLengthLabel(race->raceLength));
  if (rewardLabel) rewardLabel->SetText(Utils::FormatAmount(race->cashReward));
}

void BracketView::RaceButton() {
  // Everything the start needs is checked before any energy is spent, so a press that cannot lead
  // to a race costs nothing.
  if (raceStarting || !race || !race->opponent || !quickRaceManager || !energyManager) return;
  if (!energyManager->TrySpendEnergy(quickRaceManager->raceEnergyCost)) {
    Log::Info("BracketView: not enough energy for a bracket race; opening the store");
    Messages::SendGameEvent("GoToStore");
    return;
  }
  // Set once the energy is paid: another press before the next show would otherwise pay again and
  // start a second race.
  raceStarting = true;
  if (raceButton) raceButton->interactable = false;
  RaceManager::StartRace(race, BracketMode::kRaceType);
}

// ---- Building ----

namespace {

// Wrapping is off, so a text longer than its box stays on one line.
Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 at, bool bold, glm::vec4 color, TextAlign align = TextAlign::Center) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  l->wrap = false;
  l->GetComponent<RectTransform>()->anchoredPosition = at;
  return l;
}

}  // namespace

// The labels that depend on the race are created empty; OnShowStarted fills them through
// DrawRival, so the managers and the selected car must be set here, before the first show.
BracketView* BuildBracketView(GameObject* parent, QuickRaceManager* quickRace, EnergyManager* energy) {
  RectTransform* root = ui::CreateStretched(parent, "Bracket");
  GameObject* r = root->gameObject();
  auto* frameworkView = r->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu";
  frameworkView->viewName = "Bracket";
  frameworkView->startHidden = true;
  auto* view = r->AddComponent<BracketView>();
  view->quickRaceManager = quickRace;
  view->energyManager = energy;
  // A pointer to the shared variable and not the car itself, so a car chosen later in the garage
  // is picked up at the next draw or refresh.
  view->selectedCar = &CarVariables::Instance().selectedCarForRace;
  view->margin = DialInRules::kDefaultMargin;

  Text(r, "Title", "BRACKET RACE", 44, {800, 60}, {0, 345}, true, palette::text);
  Text(r, "Subtitle", "Name your time. The slower dial starts first; run quicker than your dial and you lose", 24,
       {1500, 36}, {0, 300}, false, palette::textDim);

  Shape* you = ui::CreatePanel(r, "You", {640, 400}, {-380, 20});
  GameObject* y = you->gameObject();
  Text(y, "Caption", "YOU", 26, {600, 36}, {0, 160}, true, palette::textDim);
  view->playerCar = Text(y, "Car", "", 36, {600, 50}, {0, 110}, true, palette::text);
  view->playerDial = Text(y, "DialIn", "", 52, {600, 70}, {0, 30}, true, palette::nitro);
  view->playerBasis = Text(y, "Basis", "", 22, {620, 34}, {0, -30}, false, palette::textDim);
  Button* down = ui::CreateButton(y, "MarginDown", "-", {90, 80}, palette::raised, palette::panel);
  down->GetComponent<RectTransform>()->anchoredPosition = {-210, -115};
  // The handlers hold a plain pointer to the view, so it must live as long as its buttons can be
  // clicked.
  down->onClick.Subscribe(down->SharedFromThis<Button>(), [view] { view->ChangeMargin(-DialInRules::kMarginStep); });
  view->marginDown = down;
  view->marginLabel = Text(y, "Margin", "", 30, {300, 44}, {0, -115}, true, palette::text);
  Button* up = ui::CreateButton(y, "MarginUp", "+", {90, 80}, palette::raised, palette::panel);
  up->GetComponent<RectTransform>()->anchoredPosition = {210, -115};
  up->onClick.Subscribe(up->SharedFromThis<Button>(), [view] { view->ChangeMargin(DialInRules::kMarginStep); });
  view->marginUp = up;

  Shape* them = ui::CreatePanel(r, "Rival", {640, 400}, {380, 20});
  GameObject* t = them->gameObject();
  Text(t, "Caption", "RIVAL", 26, {600, 36}, {0, 160}, true, palette::textDim);
  view->rivalName = Text(t, "Name", "", 36, {600, 50}, {0, 110}, true, palette::text);
  view->rivalCar = Text(t, "Car", "", 28, {600, 40}, {0, 65}, false, palette::textDim);
  view->rivalDial = Text(t, "DialIn", "", 52, {600, 70}, {0, -5}, true, palette::attention);
  view->lengthLabel = Text(t, "Length", "", 28, {300, 40}, {-150, -110}, true, palette::text);
  view->rewardLabel = Text(t, "Reward", "", 32, {300, 44}, {150, -110}, true, palette::cash);
  Button* another = ui::CreateButton(r, "NewRivalButton", "NEW RIVAL", {360, 100}, palette::raised, palette::panel);
  another->GetComponent<RectTransform>()->anchoredPosition = {380, -260};
  another->onClick.Subscribe(another->SharedFromThis<Button>(), [view] { view->DrawRival(); });
  view->newRivalButton = another;

  view->startLabel = Text(r, "Start", "", 34, {640, 50}, {-380, -250}, true, palette::attention);
  Button* race = ui::CreateButton(r, "RaceButton", "RACE", {440, 150});
  auto* rt = race->GetComponent<RectTransform>();
  // Anchor and pivot share one corner, so the button keeps its distance of 70 and 60 from that
  // corner whatever the size of the root.
  rt->anchorMin = rt->anchorMax = {1, 0};
  rt->pivot = {1, 0};
  rt->anchoredPosition = {-70, 60};
  race->onClick.Subscribe(race->SharedFromThis<Button>(), [view] { view->RaceButton(); });
  view->raceButton = race;
  return view;
}

}  // namespace td
