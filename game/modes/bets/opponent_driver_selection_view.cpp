/*
 * Coordinates the driver slots, the race button and the lock, and takes a chosen stake through to
 * the start of a race. Showing the view subscribes to finished bet races and refills the panels;
 * hiding it ends the subscription. Panels report back in two ways: OnExpand when a card opens or
 * closes, and ActivateRace when its stake is first moved. StartBetRace then reads the stake from
 * the panel in currentSelectedRace, so that index must follow the open card.
 */
#include "game/modes/bets/opponent_driver_selection_view.h"

#include "engine/core/log.h"
#include "game/data/energy_manager.h"
#include "game/data/store_opener.h"
#include "game/data/wallet.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/mode_intro_lesson.h"
#include "game/race/defined_strings.h"
#include "game/services/analytics_manager.h"
#include "game/race/race_manager.h"
#include "game/shell/palette.h"

namespace td {

namespace {

constexpr glm::vec4 kGrey = palette::Rgb(0x6B7280);

void Paint(const std::vector<Ref<Shape>>& images, glm::vec4 color) {
  for (const Ref<Shape>& image : images)
    if (Shape* s = image.get()) {
      s->color = color;
      // The last factor of 1 keeps the alpha while the colour drops to 70 percent: a green of 0.86
      // becomes about 0.6 at the bottom.
      s->colorBottom = color * glm::vec4(0.7f, 0.7f, 0.7f, 1);
    }
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void OpenStore(StoreTab tab, const char* why) {
  Log::Info(std::string("OpponentDriverSelectionView: ") + why + "; opening the store");
  StoreOpener::Open(tab);
}

}  // namespace

void OpponentDriverSelectionView::OnShowStarted() {
  raceStarting = false;
  AnalyticsManager::LogNavigation("bet-race");
  if (bettingManager) betRaceFinished = bettingManager->onBetRaceFinish.Subscribe([this] { SetDriverPanels(); });
  if (Label* cost = energyCostText.get()) cost->SetText(std::to_string(bettingManager ? bettingManager->raceEnergyCost : 1) + "x");
  Paint(raceImages, kGrey);
  DeactivateRace();
  SetDriverPanels();
}

void OpponentDriverSelectionView::OnShowFinished() {
  IntroduceModeLater(*this, tutorialManager, "7_BetRace", introTutorialComponent);
}

// Assigning an empty subscription lets go of the old one, so a hidden view no longer refills its
// panels when a race finishes.
void OpponentDriverSelectionView::OnHideFinished() { betRaceFinished = {}; }

void OpponentDriverSelectionView::SetDriverPanels() {
  if (!bettingManager || !wallet) return;
  // The minimum itself is enough: with a minBetValue of 1000, 999 cash locks the slots and 1000
  // does not.
  const bool locked = wallet->softCurrency->Value() < bettingManager->minBetValue;
  SetActive(lockParent, locked);
  if (Button* refresh = refreshButton.get()) refresh->interactable = locked;
  for (size_t i = 0; i < driverPanels.size(); ++i) {
    DriverPanel* panel = driverPanels[i].get();
    if (!panel) continue;
    panel->SetPanel(*bettingManager, *wallet, [this](int slot) { OnExpand(slot); }, static_cast<int>(i));
    // Closing goes through the normal toggle with force false, so OnExpand runs and brings back
    // the slots that the open card had hidden. SetPanel has to come first, as it supplies that
    // callback.
    if (panel->isExpanded) panel->DriverDetailsButton(false);
  }
  SetActive(raceButton, false);
}

void OpponentDriverSelectionView::OnExpand(int selectedPanelIndex) {
  currentSelectedRace = selectedPanelIndex;
  // Whether any card is open must be known before visibility is set. With slot 1 open, slots 0 and
  // 2 are hidden; with none open, all of them show.
  bool any = false;
  for (const Ref<DriverPanel>& panel : driverPanels)
    if (panel && panel->isExpanded) any = true;
  for (const Ref<DriverPanel>& panel : driverPanels)
    if (panel) panel->gameObject()->SetActive(panel->isExpanded || !any);
  // Resetting the button on closing makes the next opened slot ask for a stake again.
  if (!any) DeactivateRace();
  SetActive(raceButton, any);
}

void OpponentDriverSelectionView::ActivateRace() {
  SetActive(playParent, true);
  SetActive(setBetParent, false);
  const int cost = bettingManager ? bettingManager->raceEnergyCost : 1;
  const bool enoughEnergy = !energyManager || energyManager->HaveEnoughEnergy(cost);
  Paint(raceImages, enoughEnergy ? activeRaceButtonColor : kGrey);
  // The button stays pressable even when short energy paints it grey, because the press is what
  // leads to the energy store in StartBetRace.
  if (Button* start = startRaceButton.get()) start->interactable = true;
}

void OpponentDriverSelectionView::DeactivateRace() {
  SetActive(playParent, false);
  SetActive(setBetParent, true);
  Paint(raceImages, kGrey);
  if (Button* start = startRaceButton.get()) start->interactable = false;
}

void OpponentDriverSelectionView::StartBetRace() {
  if (raceStarting || !bettingManager || !energyManager || !wallet) return;
  // A negative index turns into a huge unsigned value and fails the bounds test, so one comparison
  // covers both ends.
  const size_t slot = static_cast<size_t>(currentSelectedRace);
  DriverPanel* panel = slot < driverPanels.size() ? driverPanels[slot].get() : nullptr;
  if (!panel) return;
  const int stake = panel->currentBet();
  // The cash is looked at before the energy is spent, so a stake that cannot be paid costs nothing.
  if (wallet->softCurrency->Value() < stake) {
    OpenStore(StoreTab::Cash, "not enough cash for the stake");
    return;
  }
  const int cost = bettingManager->raceEnergyCost;
  if (!energyManager->TrySpendEnergy(cost)) {
    OpenStore(StoreTab::Energy, "not enough energy for a bet race");
    return;
  }
  std::shared_ptr<BettingRaceData> race = bettingManager->StartBet(currentSelectedRace, stake);
  if (!race) {
    // No bet was made, so the energy spent just above is handed back and raceStarting stays false,
    // which lets the player try again.
    energyManager->AddEnergy(cost, true);
    return;
  }
  raceStarting = true;
  RaceManager::StartRace(race, DefinedStrings::BettingRace);
}

}  // namespace td
