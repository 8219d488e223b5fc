#pragma once
// The bet race in the race scene: the outcome is written into the open bet the moment the race
// decides it (and saved), so a game that ends before the result screen pays still settles the bet
// as it was raced. No restarts: a stake is for one race.
#include "game/race/race_mode.h"

namespace td {

class BettingMode : public RaceMode {
 public:
  void OnResult(bool isLocalPlayerWinner) override;
};

}  // namespace td
