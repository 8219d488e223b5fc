// The race simulator's pieces: the upgrade-level list it reads, the record it prints, and that a
// seed repeats a whole race.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/managers.h"
#include "game/data/rewards_manager.h"
#include "game/modes/quick_race/quick_race_data.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/race/race_manager.h"
#include "tests/support/race_harness.h"
#include "game/app/commands/time_slip.h"

namespace td::test {
namespace {

TEST(SimLevels, ReadsPartLevelPairsAndRefusesMalformedOnes) {
  std::vector<std::pair<std::string, int>> levels;
  std::string error;
  ASSERT_TRUE(ParseLevels("Engine=3,Turbo=0,Nitro=12", levels, error));
  EXPECT_EQ(levels, (std::vector<std::pair<std::string, int>>{{"Engine", 3}, {"Turbo", 0}, {"Nitro", 12}}));
  for (const char* bad : {"Engine", "=3", "Engine=", "Engine=x", "Engine=-1", "Engine=3x"}) {
    SCOPED_TRACE(bad);
    levels.clear();
    EXPECT_FALSE(ParseLevels(bad, levels, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(SimRecord, KeysAreTheRaceStatisticsTheWinnerAndTheRival) {
  RaceOutcome outcome;
  outcome.stats.loseReason = "rollover";
  const nlohmann::ordered_json j = OutcomeJson(outcome);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "playerTime", "opponentTime", "perfectShifts", "usedNitro", "startType", "playerFinishSpeed",
                      "opponentFinishSpeed", "playerReactionTime", "opponentReactionTime", "playerTimeTo60mph",
                      "playerTimeTo100mph", "opponentTimeTo60mph", "opponentTimeTo100mph", "playerRollovered",
                      "opponentRollovered", "playerShiftsTime", "opponentShiftsTime", "loseReason", "isRaceFinished",
                      "isLocalPlayerWinner", "opponentName"}));
  EXPECT_EQ(j["loseReason"], "rollover");
  EXPECT_TRUE(OutcomeJson(RaceOutcome{})["loseReason"].is_null()) << "no lose reason after a win";
}

TEST(SimSeed, TheSameSeedRacesTheSameRace) {
  auto race = [](uint64_t seed) {
    GameOptions options;
    options.seed = seed;
    RaceHarness h({}, {}, options);
    h.SeatBot("average");
    EXPECT_TRUE(h.ToMenus());
    return OutcomeJson({RaceManager::raceStats, RaceManager::isLocalPlayerWinner}).dump();
  };
  const std::string first = race(11);
  EXPECT_EQ(race(11), first);
  EXPECT_NE(race(12), first) << "another seed, another race";
}

// A quick race raced from the command line pays what the menus' quick race pays against that rival;
// a rival the quick race never offers earns the generic win bonus. Either way the result screen is
// told what the race pays, instead of guessing with a warning.
TEST(SimQuickRace, PaysTheRivalsQuickRaceRewardAsTheMenusDo) {
  for (const char* rival : {"Slowpoke Sam", "Alex"}) {
    SCOPED_TRACE(rival);
    LogCapture log;
    RaceSetup setup;
    setup.opponent = rival;
    RaceHarness h(setup);
    h.SeatBot("perfect");
    ASSERT_TRUE(h.ToMenus());
    ASSERT_TRUE(RaceManager::isLocalPlayerWinner);
    int pays = Managers::FindManager<RewardsManager>()->raceBonus;
    for (const auto& entry : Managers::FindManager<QuickRaceManager>()->opponentsList)
      if (entry->opponent->opponentName == rival) pays = entry->cashReward;
    const auto* race = dynamic_cast<const QuickRaceData*>(RaceManager::currentRaceData.get());
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->cashReward, pays);
    EXPECT_EQ(log.Count(LogLevel::Warning, "quick race"), 0);
  }
}

}  // namespace
}  // namespace td::test
