// The bracket's start offset and its rules of the line, as a table of races.
#include <gtest/gtest.h>

#include "game/modes/bracket/bracket_rules.h"
#include "game/modes/bracket/dial_in.h"
#include "game/race/opponent.h"

namespace td {
namespace {

// Judges bracket races from literal numbers, with no race being run. The two dial-ins give the
// rival's start offset, the offset and both drivers' runs give a verdict, and the verdict is
// turned into the words shown to the player. The offset is the player's dial minus the rival's, 11
// - 12.25 = -1.25, and negative means the rival leaves first. The elapsed time model is tested
// apart, mostly by comparing its predictions.
TEST(BracketRules, TheSlowerDialStartsEarlierByTheDifference) {
  EXPECT_FLOAT_EQ(RivalStartOffset(11.0f, 12.25f), -1.25f) << "the rival's slower dial goes first";
  EXPECT_FLOAT_EQ(RivalStartOffset(12.25f, 11.0f), 1.25f) << "the player's slower dial goes first";
  EXPECT_FLOAT_EQ(RivalStartOffset(11.5f, 11.5f), 0.0f);
}

struct Case {
  const char* name;
  // Each driver is given as dial-in, reaction and elapsed time; a run that never finished has no
  // elapsed time.
  BracketDriver player, rival;
  bool playerWins;
  BracketReason reason;
};

// Arrival is start offset plus reaction plus elapsed time. In the first case the player arrives at
// 0.20 + 11.05 = 11.25 and the rival at -1 + 0.30 + 12.05 = 11.35. In the dead heat both arrive at
// 11.50, and the rival wins by being 0.10 over the dial against 0.20. A red light or a missing
// finish is decided before any breakout.
TEST(BracketRules, TheLineTheBreakoutsAndTheRedLight) {
  // Dials 11.00 (player) and 12.00 (rival): the rival starts 1 s earlier.
  const Case cases[] = {
      {"both on their dials: the better reaction wins", {11, 0.20f, 11.05f}, {12, 0.30f, 12.05f}, true,
       BracketReason::FirstToLine},
      {"the quicker car is second to the line", {11, 0.50f, 11.10f}, {12, 0.20f, 12.10f}, false,
       BracketReason::FirstToLine},
      {"first to the line but quicker than the dial", {11, 0.10f, 10.90f}, {12, 0.30f, 12.20f}, false,
       BracketReason::PlayerBrokeOut},
      {"the rival breaks out", {11, 0.50f, 11.40f}, {12, 0.20f, 11.95f}, true, BracketReason::RivalBrokeOut},
      {"both break out: the smaller breakout wins", {11, 0.20f, 10.95f}, {12, 0.20f, 11.80f}, true,
       BracketReason::SmallerBreakout},
      {"both break out: the larger breakout loses", {11, 0.20f, 10.70f}, {12, 0.20f, 11.90f}, false,
       BracketReason::SmallerBreakout},
      {"a dead heat goes to the one closer to the dial", {11, 0.30f, 11.20f}, {12, 0.40f, 12.10f}, false,
       BracketReason::DeadHeat},
      {"an exact tie on the dials keeps the player", {11, 0.30f, 11.10f}, {12, 0.30f, 12.10f}, true,
       BracketReason::DeadHeat},
      {"a red light loses even against a breakout", {11, -0.05f, 11.10f}, {12, 0.20f, 11.50f}, false,
       BracketReason::RedLight},
      {"a rollover never reaches the line", {11, 0.20f, std::nullopt}, {12, 0.20f, 12.30f}, false,
       BracketReason::DidNotFinish},
      {"a rival who rolls over loses to any run", {11, 0.20f, 10.50f}, {12, 0.20f, std::nullopt}, true,
       BracketReason::RivalDidNotFinish},
  };
  for (const Case& c : cases) {
    // The offset is fixed at -1 for the whole table, so a new case must keep the dials 11 and 12.
    const BracketVerdict verdict = JudgeBracket(c.player, c.rival, RivalStartOffset(11, 12));
    EXPECT_EQ(verdict.playerWins, c.playerWins) << c.name;
    EXPECT_EQ(verdict.reason, c.reason) << c.name;
    EXPECT_FALSE(ExplainBracket(verdict, c.player, c.rival).empty()) << c.name;
  }
}

// The player arrives at 11.1 and the rival at -1 + 0.3 + 12.2 = 11.5, so being first does not save
// the run.
TEST(BracketRules, ABreakoutIsExplainedWithBothTimes) {
  const BracketDriver player{11.0f, 0.2f, 10.9f}, rival{12.0f, 0.3f, 12.2f};
  const std::string words = ExplainBracket(JudgeBracket(player, rival, -1), player, rival);
  EXPECT_EQ(words,
            "You broke out: you ran 10.900 s, quicker than your dial-in of 11.000 s. A run quicker than the "
            "dial-in loses, even first to the line.");
}

TEST(DialIn, TheModelsPredictionGrowsWithTheLengthAndShrinksWithTheCar) {
  CarHelper::CarInfo stock;
  stock.MaxSpeed = 160;
  stock.AccelerationFactor = 1.0f;
  stock.PerfectShiftFactor = 1.05f;
  CarHelper::CarInfo quick = stock;
  quick.MaxSpeed = 220;
  quick.AccelerationFactor = 1.4f;
  Opponent driver;
  driver.minimumGearChangeReactionTime = 0.1f;
  driver.maximumGearChangeReactionTime = 0.3f;
  const float quarter = PredictElapsedTime(stock, driver, 250);
  EXPECT_GT(quarter, 5.0f);
  EXPECT_LT(quarter, 40.0f);
  EXPECT_GT(PredictElapsedTime(stock, driver, 500), quarter);
  EXPECT_LT(PredictElapsedTime(quick, driver, 250), quarter);
  Opponent slowShifter = driver;
  // With both ends at 1.0, every shift is slower than the other driver's slowest, 0.3, however the
  // model uses the range.
  slowShifter.minimumGearChangeReactionTime = slowShifter.maximumGearChangeReactionTime = 1.0f;
  EXPECT_GT(PredictElapsedTime(stock, slowShifter, 250), quarter);
}

}  // namespace
}  // namespace td
