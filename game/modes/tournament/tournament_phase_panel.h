#pragma once
// One phase of the tournament in the tournament view. The phase being played shows its three races,
// its prize and the race button with its energy cost; a phase already won shows as completed; a
// later one is locked and names the phase to finish first. The race button pays for the whole
// phase and starts its first race, or opens the store when the energy is short.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/modes/tournament/tournament_race_panel.h"

namespace td {

class EnergyManager;
class TournamentManager;
class TournamentRaceData;

class TournamentPhasePanel : public Component {
 public:
  // ---- Scene references ----
  Ref<GameObject> completedParent, raceParent, rewardsParent, phaseUnlocked, phaseLocked;
  std::vector<Ref<TournamentRacePanel>> racePanels;
  Ref<Label> coinsRewardText, gemsRewardText, phaseText, unlockText, energyCostText;
  Ref<Button> raceButton;

  // ---- Run-time state ----
  int phaseIndex = 0;
  const TournamentRaceData* raceData = nullptr;  // the phase's first race
  TournamentManager* tournamentManager = nullptr;
  EnergyManager* energyManager = nullptr;

  void SetPanel(TournamentManager& manager, EnergyManager* energy, int index);
  void RaceButton();

 private:
  bool raceStarting = false;  // the phase was paid for; a second tap before the scene goes does nothing
};

}  // namespace td
