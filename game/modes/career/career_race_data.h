#pragma once
// One rung of the career's ladder: a named rival on a fixed strip and scenery, with what beating
// them pays. "XP" is paid as experience and "soft" as cash; "cars" is only shown (with its own
// picture) and pays nothing.
#include <string>
#include <vector>

#include "game/race/race_data.h"

namespace td {

struct CareerReward {
  std::string rewardName;  // "XP", "soft" or "cars"
  int rewardAmount = 0;
};

class CareerRaceData : public RaceData {
 public:
  std::vector<CareerReward> careerRewards;

  // The sum of the rewards of that kind.
  int RewardOf(const std::string& rewardName) const;
};

}  // namespace td
