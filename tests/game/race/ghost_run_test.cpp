// A ghost's run as it is cut from a recorded trace and looked up by the race clock.
#include <gtest/gtest.h>

#include "game/race/ghost_run.h"

namespace td {
namespace {

TEST(GhostRun, TheRunKeepsTheFirstSampleOfEachClockAndEndsOnTheLineAtItsTime) {
  DriverTrace trace;
  // Two physics steps in the frame of clock 0.5: the first is where the race flow saw the car.
  for (const TraceSample& s : std::vector<TraceSample>{{0, 0, -0.3f, 0},
                                                         {0.5f, 0.10f, 20, 0},
                                                         {0.5f, 0.12f, 21, 0},
                                                         {1.0f, 0.50f, 40, 0},
                                                         {1.2f, 0.99f, 60, 0}})
    trace.Record(s);
  const GhostRun run = GhostRun::FromTrace(trace, 0.25f, 1.1f, 0.97f, 55);
  ASSERT_EQ(run.samples.size(), 4u) << "the second sample of 0.5 and those at or past the line's time go";
  EXPECT_FLOAT_EQ(run.samples[1].distance, 0.10f);
  EXPECT_FLOAT_EQ(run.samples[0].speed, 0) << "a car waiting for its launch stands";
  EXPECT_FLOAT_EQ(run.samples.back().time, 1.1f);
  EXPECT_FLOAT_EQ(run.samples.back().distance, 0.97f);
  EXPECT_FLOAT_EQ(run.reaction, 0.25f);

  // Between samples the run is interpolated, and held at either end.
  EXPECT_FLOAT_EQ(run.At(0.75f).distance, 0.30f);
  EXPECT_FLOAT_EQ(run.At(0.75f).speed, 30);
  EXPECT_NEAR(run.At(1.05f).distance, 0.735f, 1e-5f);
  EXPECT_FLOAT_EQ(run.At(-1).distance, 0);
  EXPECT_FLOAT_EQ(run.At(5).distance, 0.97f);
}

}  // namespace
}  // namespace td
