// The frame-time overlay's arithmetic: which frames the rolling window keeps and the nearest-rank
// percentiles over them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_time_window.h"

namespace td {
namespace {

struct Frames {
  int count;
  double seconds;
};

// One row of the table: the window's limits, the frames fed to it and what must remain. The
// percentiles are optional because a window without frames has none.
struct WindowCase {
  std::string name;
  double windowSeconds;
  size_t maxFrames;
  std::vector<Frames> frames;  // added in order
  size_t keeps;
  std::optional<double> p50, p99, p100;
};

// 1/64 s is exact in binary, so the window's edges fall on whole frames.
constexpr double kFrame = 1.0 / 64;

TEST(FrameTimeWindow, KeepsTheLastSecondsAndRanksTheirFrames) {
  std::vector<Frames> oneToHundredMs;
  // The slowest frame goes in first, so it is also the first to leave, and ranking must not depend
  // on the order of adding.
  for (int ms = 100; ms >= 1; --ms) oneToHundredMs.push_back({1, ms / 1000.0});  // added slowest first
  // Nearest rank is the percentage of the count, rounded up: of four frames p50 is the 2nd and p99
  // (3.96) the 4th. The 1 to 100 ms frames sum to 5.05 s, so dropping the 100 ms one leaves 4.95
  // s.
  const std::vector<WindowCase> cases = {
      {"no frame yet", 5, 100, {}, 0, std::nullopt, std::nullopt, std::nullopt},
      {"one frame", 5, 100, {{1, 0.030}}, 1, 0.030, 0.030, 0.030},
      {"1 to 100 ms in any order", 10, 100, oneToHundredMs, 100, 0.050, 0.099, 0.100},
      {"5.05 s of them: the oldest leaves a 5 s window", 5, 100, oneToHundredMs, 99, 0.050, 0.099, 0.099},
      {"four frames: p50 is the second, p99 the slowest", 5, 100, {{1, 0.040}, {1, 0.010}, {1, 0.030}, {1, 0.020}},
       4, 0.020, 0.040, 0.040},
      {"one slow frame in a hundred stays under p99", 5, 200, {{99, 0.010}, {1, 0.100}}, 100, 0.010, 0.010, 0.100},
      {"two slow frames in a hundred reach p99", 5, 200, {{98, 0.010}, {2, 0.100}}, 100, 0.010, 0.100, 0.100},
      {"frames older than the window drop out", 5, 1000, {{400, kFrame}}, 320, kFrame, kFrame, kFrame},
      {"a hitch drops out five seconds later", 5, 1000, {{1, 2.0}, {320, kFrame}}, 320, kFrame, kFrame, kFrame},
      {"a hitch inside the window is its slowest frame", 5, 1000, {{1, 2.0}, {100, kFrame}}, 101, kFrame, kFrame, 2.0},
      {"a frame longer than the window stays alone", 5, 100, {{10, kFrame}, {1, 7.0}}, 1, 7.0, 7.0, 7.0},
      {"the frame after it replaces it", 5, 100, {{1, 7.0}, {1, 0.010}}, 1, 0.010, 0.010, 0.010},
      {"the buffer's cap keeps the newest frames", 5, 4, {{10, 0.001}, {4, 0.002}}, 4, 0.002, 0.002, 0.002},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameTimeWindow window(c.windowSeconds, c.maxFrames);
    for (const Frames& run : c.frames)
      for (int i = 0; i < run.count; ++i) window.Add(run.seconds);
    EXPECT_EQ(window.count(), c.keeps);
    // The newest frame stays even when it is longer than the window, so the bound is the larger of
    // the two: 7 s for the lone 7 s frame in a 5 s window. The tiny margin absorbs rounding in the
    // sum.
    EXPECT_LE(window.coveredSeconds(), std::max(c.windowSeconds, c.p100.value_or(0)) + 1e-9);
    // Exact comparison works because a percentile is one of the added frame times, not a value
    // interpolated between two.
    EXPECT_EQ(window.Percentile(50), c.p50);
    EXPECT_EQ(window.Percentile(99), c.p99);
    EXPECT_EQ(window.Percentile(100), c.p100);
  }
}

TEST(FrameTimeWindow, ClearedWindowStartsAgain) {
  FrameTimeWindow window(5);
  // Ten seconds of frames, twice the window, so frames have already dropped out before the clear.
  for (int i = 0; i < 50; ++i) window.Add(0.2);
  window.Clear();
  EXPECT_EQ(window.count(), 0u);
  // Exactly zero: no rounding residue of the earlier sum may survive the clear.
  EXPECT_EQ(window.coveredSeconds(), 0.0);
  EXPECT_FALSE(window.Percentile(50));
  window.Add(0.016);
  EXPECT_EQ(window.Percentile(99), 0.016);
}

}  // namespace
}  // namespace td
