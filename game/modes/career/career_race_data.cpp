/*
 * Adds up a race's rewards of one name; repeated entries accumulate, and none gives 0.
 */
#include "game/modes/career/career_race_data.h"

namespace td {

int CareerRaceData::RewardOf(const std::string& rewardName) const {
  int total = 0;
  for (const CareerReward& reward : careerRewards)
    if (reward.rewardName == rewardName) total += reward.rewardAmount;
  return total;
}

}  // namespace td
