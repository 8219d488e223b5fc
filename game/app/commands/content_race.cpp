#include "game/app/commands/content_race.h"

#include "game/data/managers.h"
#include "game/data/rewards_manager.h"
#include "game/modes/career/career_manager.h"
#include "game/race/defined_strings.h"

namespace td {

bool ChooseContentRace(const ContentRaceChoice& choice, ContentRace& chosen, std::string& error) {
  CareerManager* career = Managers::FindManager<CareerManager>();
  if (!career || career->raceList.empty()) {
    error = "the game has no career";
    return false;
  }
  const int rungs = static_cast<int>(career->raceList.size());
  if (choice.careerRung < 1 || choice.careerRung > rungs) {
    error = "--career: the ladder has rungs 1 to " + std::to_string(rungs) + ", not " +
            std::to_string(choice.careerRung);
    return false;
  }
  chosen.careerIndex = choice.careerRung - 1;
  chosen.race = career->raceList[static_cast<size_t>(chosen.careerIndex)];
  chosen.type = DefinedStrings::CareerRace;
  // As the map's button does, but with an index no rung has: a simulated win must not move the
  // profile's career on.
  career->currentRaceIndex = -1;
  career->currentRace = career->raceList[static_cast<size_t>(chosen.careerIndex)];
  return true;
}

int CareerEarningsBefore(int careerIndex) {
  const CareerManager* career = Managers::FindManager<CareerManager>();
  const RewardsManager* rewards = Managers::FindManager<RewardsManager>();
  if (!career) return 0;
  int cash = 0;
  for (int i = 0; i < careerIndex && i < static_cast<int>(career->raceList.size()); ++i)
    cash += career->raceList[static_cast<size_t>(i)]->RewardOf("soft") + (rewards ? rewards->raceBonus : 0);
  return cash;
}

}  // namespace td
