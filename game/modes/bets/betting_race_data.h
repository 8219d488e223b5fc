#pragma once
// One bet driver as authored: a rival on a fixed strip and scenery, with the highest stake they
// accept. A race started from a slot carries a copy with the stake and the slot filled in.
#include <memory>
#include <vector>

#include "game/race/race_data.h"

namespace td {

class BettingRaceData : public RaceData {
 public:
  int maxBet = 1000;           // authored, at least 1
  int currentBet = 0;          // the stake of the race being run
  int currentDriverIndex = 0;  // the slot (0 to 2) the race was started from
};

// One slot's ladder of drivers, raced in order.
struct BettingOpponentsList {
  std::vector<std::shared_ptr<BettingRaceData>> opponentList;
};

}  // namespace td
