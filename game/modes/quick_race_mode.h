#pragma once
// The quick race: one race against a rival of the player's level, which may be run again from the
// pause panel for the quick race's energy cost.
#include "game/race/race_mode.h"

namespace td {

class QuickRaceMode : public RaceMode {
 public:
  // QuickRaceManager::raceEnergyCost; 1 without the manager.
  std::optional<int> RestartCost() const override;
};

}  // namespace td
