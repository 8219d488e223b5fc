#pragma once
// The quick race: one race against a rival of the player's level, which may be run again from the
// pause panel for one energy.
#include "game/race/race_mode.h"

namespace td {

class QuickRaceMode : public RaceMode {
 public:
  std::optional<int> RestartCost() const override { return 1; }
};

}  // namespace td
