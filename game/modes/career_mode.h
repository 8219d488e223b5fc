#pragma once
// The career: the city's ladder of rivals. Until the upgrades lesson is done the player meets the
// career's first rival whatever the ladder says, and a race may be run again for one energy.
#include "game/race/race_mode.h"

namespace td {

class CareerMode : public RaceMode {
 public:
  const Opponent* ChooseOpponent(const Opponent* named) const override;
  std::optional<int> RestartCost() const override { return 1; }
};

}  // namespace td
