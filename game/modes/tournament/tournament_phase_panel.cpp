/*
 * Fills one phase card from the manager's progress and turns a tap on its race button into a paid
 * start. SetPanel has to run first, because it stores the manager, the energy source and the phase
 * index that RaceButton works with. It can run again after any change of progress, and doing so
 * also lets the button be used again.
 */
#include "game/modes/tournament/tournament_phase_panel.h"

#include "engine/core/log.h"
#include "game/data/energy_manager.h"
#include "game/data/store_opener.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/race/defined_strings.h"

namespace td {

namespace {

void Set(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TournamentPhasePanel::SetPanel(TournamentManager& manager, EnergyManager* energy, int index) {
  tournamentManager = &manager;
  energyManager = energy;
  phaseIndex = index;
  raceStarting = false;
  const TournamentPhaseData& phase = manager.CurrentTournament().phaseList[static_cast<size_t>(index)];
  const int current = manager.Data().currentTournamentPhaseIndex;
  Set(energyCostText, std::to_string(manager.raceEnergyCost) + "x");
  raceData = phase.raceList.front().get();
  Set(phaseText, "PHASE " + std::to_string(index + 1));
  // The zero-based index doubles as the visible number of the phase before: index 1 is Phase 2 and
  // asks for Phase 1.
  Set(unlockText, "Finish Phase " + std::to_string(index) + " \nto unlock");

  // With current at 1, card 0 is completed, card 1 open and card 2 locked. At 3 no card equals
  // current, so all three show as completed.
  Show(rewardsParent, index == current);
  Show(raceParent, index == current);
  Show(phaseUnlocked, current >= index);
  Show(phaseLocked, current < index);
  Show(completedParent, index < current);

  const std::vector<std::string> results = manager.GetTournamentPhaseResults(index);
  for (size_t i = 0; i < racePanels.size() && i < phase.raceList.size(); ++i)
    if (TournamentRacePanel* race = racePanels[i].get())
      race->SetPanel(*phase.raceList[i], i < results.size() ? results[i] : DefinedStrings::RaceNotPlayed,
                     static_cast<int>(i));

  Set(gemsRewardText, std::to_string(phase.hardCurrencyReward));
  Set(coinsRewardText, std::to_string(phase.softCurrencyReward));
}

void TournamentPhasePanel::RaceButton() {
  if (raceStarting || !tournamentManager || !energyManager) return;
  // Only the phase being played can be bought; a tap on another card's button spends nothing.
  if (tournamentManager->Data().currentTournamentPhaseIndex != phaseIndex) return;
  if (tournamentManager->StartPhase(*energyManager)) {
    raceStarting = true;
  } else {
    Log::Info("TournamentPhasePanel: not enough energy for a tournament phase; opening the store");
    StoreOpener::Open(StoreTab::Energy);
  }
}

}  // namespace td
