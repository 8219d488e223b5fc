// The time slip from a recorded trace: the marks of each race length as fractions of its nominal
// length, times from the launch, the trap speed, a red light, and the trace's bounded memory.
#include <gtest/gtest.h>

#include "game/race/race_stats.h"
#include "game/race/race_trace.h"
#include "game/race/time_slip.h"

namespace td::test {
namespace {

// A car that launches at `reaction` and covers the strip at a steady fraction per second, sampled
// every physics step like the recorder does.
void Drive(DriverTrace& trace, float reaction, float fractionPerSecond, float mph) {
  for (float t = 0; t < 60; t += 0.02f) {
    const float d = std::max(0.0f, (t - reaction) * fractionPerSecond);
    if (d > 1.05f) break;
    trace.Record({t, d, d > 0 ? mph : 0, 3000});
  }
}

TEST(TimeSlip, MarksAreFractionsOfTheNominalLengthForEveryRaceLength) {
  struct Case {
    int length;
    std::vector<std::string> labels;
    std::vector<float> feet;
  };
  const Case cases[] = {
      {250, {"60 FT", "330 FT", "1/8 MILE", "1000 FT"}, {60, 330, 660, 1000}},
      {500, {"60 FT", "330 FT", "1000 FT", "1/4 MILE"}, {60, 330, 1000, 1320}},
      {1000, {"60 FT", "330 FT", "1000 FT", "1/2 MILE"}, {60, 330, 1000, 2640}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    RaceTrace trace;
    trace.Clear(c.length);
    // 0.1 of the strip a second after a launch at 0.5 s: the finish at 10.5 s on the race clock.
    Drive(trace.player, 0.5f, 0.1f, 120);
    RaceStats stats;
    stats.isRaceFinished = true;
    stats.playerReactionTime = 0.5f;
    stats.playerTime = 10.5f;
    stats.playerFinishSpeed = 120;
    const TimeSlip slip = MakeTimeSlip(trace, stats);
    std::vector<std::string> labels;
    for (const SlipMark& m : slip.marks) labels.push_back(m.label);
    EXPECT_EQ(labels, c.labels);
    for (size_t i = 0; i < slip.marks.size(); ++i) {
      ASSERT_TRUE(slip.player.marks[i]);
      // Times run from the launch: a mark at fraction f is passed f / 0.1 seconds after it.
      EXPECT_NEAR(*slip.player.marks[i], c.feet[i] / slip.nominalFeet / 0.1f, 1e-3) << labels[i];
    }
    EXPECT_NEAR(*slip.player.elapsedTime, 10.0f, 1e-4);
    EXPECT_NEAR(*slip.player.trapSpeed, 120, 1e-3);
    EXPECT_FALSE(slip.opponent.elapsedTime) << "a rival with no trace has no time";
  }
}

TEST(TimeSlip, ARedLightPrintsTheEarlyReactionAndNoTimes) {
  RaceTrace trace;
  trace.Clear(250);
  RaceStats stats;
  stats.isRaceFinished = true;
  stats.loseReason = "failstart";
  stats.playerReactionTime = -0.123f;
  stats.playerTime = 1000;
  const std::vector<SlipLine> lines = MakeTimeSlip(trace, stats).Lines();
  EXPECT_EQ(lines.front().label, "REACTION");
  EXPECT_EQ(lines.front().player, "-0.123 RED");
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].player, "-") << lines[i].label;
}

TEST(TimeSlip, TheTraceKeepsItsMemoryBoundedAndStillSpansTheWholeRace) {
  DriverTrace trace;
  for (int i = 0; i < 10000; ++i) trace.Record({0.02f * static_cast<float>(i), 0, 0, 0});
  EXPECT_LE(trace.Samples().size(), static_cast<size_t>(DriverTrace::kCapacity));
  EXPECT_GE(trace.Samples().size(), static_cast<size_t>(DriverTrace::kCapacity / 2));
  EXPECT_EQ(trace.Samples().front().time, 0);
  EXPECT_NEAR(trace.Samples().back().time, 0.02f * 9999, 0.02f * static_cast<float>(trace.Stride()));
}

}  // namespace
}  // namespace td::test
