// The result screen's rules that a table shows best: the hint a lost race gets and the statistics'
// number format.
#include <gtest/gtest.h>

#include "game/app/content_loading.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/modes/result/driver_result_panel.h"
#include "game/modes/result/race_result_hints.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"

namespace td::test {
namespace {

// Checks two rules of the result screen through tables. For the hint, each row fills the state
// GetHintText works from, which is the player's car, made from a copy of the rival's, and the
// static race statistics, and then compares the whole text. That static state is cleared after the
// loop. The number format needs no setup and is checked by direct calls.
struct HintCase {
  const char* why;
  float reaction, shifts;
  int perfectShifts;
  int rivalScoreAbove;  // the rival's car score minus the player's
  const char* loseReason;
  bool rolledOver;
  std::string expected;
};

TEST(RaceResultHints, TheFirstMatchingRuleGivesTheHint) {
  ASSERT_TRUE(LoadContent(std::string(std::getenv("TD_SOURCE_DIR")) + "/content"));
  Opponent rival;
  rival.opponentName = "Lena Park";
  rival.carAsset = CarCatalogue::Current().cars.front().get();
  // The rival's score stays fixed for the whole table; each row moves only the player's score away
  // from it.
  const int rivalScore = rival.GetCarData()->GetScore();
  RaceResultHints hints;
  CarDataVariable playerCar;
  // hints gets the address of this variable, so the car set in each pass of the loop is the one it
  // judges.
  hints.playerCar = &playerCar;
  auto race = std::make_shared<RaceData>();
  race->opponent = &rival;
  RaceManager::currentRaceData = race;

  // Row order follows rule order, and the early rows also meet later rules: the first has a
  // rollover and a gap of 200 besides its false start, so only precedence can pick its hint. Rows
  // on a limit, such as a gap of 70 or a reaction of 1.0, pin which side the limit belongs to.
  const HintCase cases[] = {
      {"a false start comes first", 0.2f, 0.2f, 5, 200, "failstart", true, hints.falseStart},
      {"then the rollover", 0.2f, 0.2f, 5, 200, "rollover", true, hints.rolledOver},
      {"a much better car", 0.2f, 0.2f, 5, 71, "time", false,
       "Lena Park's car score is much higher than your car's. You need to upgrade your car to win."},
      {"a gap of exactly 70 is not much", 0.2f, 0.2f, 5, 70, "time", false,
       "Lena Park's car score is higher than your car's. You need to upgrade your car to win."},
      {"a reaction of exactly 1.0 is not above 1.0", 1.0f, 0.9f, 5, 0, "time", false, hints.slowShifts},
      {"a slow reaction", 1.04f, 0.2f, 5, 0, "time", false,
       "You got the reaction time of 1.0 sec. Next time start right after the countdown is over."},
      {"few perfect shifts", 0.2f, 0.2f, 2, 0, "time", false, hints.perfectShiftsLessThan3},
      {"0.35 s of shifting is not above 0.4", 0.45f, 0.35f, 3, 0, "time", false,
       "You shifted at the right time 3 times. Not bad but remember to always shift in the green zone."},
      {"fast enough shifts but slow hands", 0.25f, 0.35f, 4, 0, "time", false, hints.notBadShiftsTime},
      {"everything right", 0.25f, 0.2f, 5, 0, "time", false,
       "You did everything perfectly! Although Lena Park was still better... Upgrade your car and repeat that!"},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The player's car: the rival's model with a base stat lowered by the case's gap.
    CarAsset asset = *rival.carAsset;
    // One point off a base stat has to take one point off the score, so a gap of 71 gives a player
    // 71 below the rival. The assertion below stops the test if the score formula no longer works
    // that way.
    asset.baseStats.front().baseValue -= c.rivalScoreAbove;
    playerCar.SetValue(std::make_shared<CarData>(asset));
    ASSERT_EQ(rivalScore - playerCar.Value()->GetScore(), c.rivalScoreAbove);
    RaceStats& s = RaceManager::raceStats;
    // Cleared first so that no field of the row before leaks into this one.
    s = {};
    s.playerReactionTime = c.reaction;
    s.playerShiftsTime = c.shifts;
    s.perfectShifts = c.perfectShifts;
    s.loseReason = c.loseReason;
    s.playerRollovered = c.rolledOver;
    s.isRaceFinished = true;
    EXPECT_EQ(hints.GetHintText(), c.expected);
  }
  // The race data points at the local rival, so it must not outlive this test.
  RaceManager::currentRaceData.reset();
  RaceManager::raceStats = {};
}

// Values are rounded to three decimals before the zeros go: 13.3499 becomes 13.350 and prints as
// 13.35, while 12.0 loses its point as well.
TEST(DriverResultPanel, StatisticsPrintUpToThreeDecimalsWithoutTrailingZeros) {
  const std::pair<float, const char*> cases[] = {
      {12.3f, "12.3 s"}, {12.0f, "12 s"}, {0.5f, "0.5 s"}, {13.3499f, "13.35 s"}, {9.87654f, "9.877 s"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DriverResultPanel::FormatStat(value, " s"), text);
  EXPECT_EQ(DriverResultPanel::FormatStat(142.0f, " mph"), "142 mph");
}

}  // namespace
}  // namespace td::test
