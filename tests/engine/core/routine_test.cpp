/*
 * Checks when routines resume. The host's routines append to its log between waits, while the
 * fixture steps the engine on a manual clock. A started routine runs at once up to its first wait,
 * and later frames resume it when that wait is over.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace td {
namespace {

struct Host : Component {
  std::vector<std::string> log;
  Routine Child() {
    log.push_back("child-begin");
    co_await NextFrame();
    log.push_back("child-end");
  }
  Routine Main() {
    log.push_back("begin");
    // Main goes on in the same frame in which Child ends, without a frame lost in between.
    co_await Child();
    log.push_back("after-child");
    co_await WaitForSeconds(1.0f);
    log.push_back("after-game-second");
  }
  Routine Real() {
    co_await WaitForSecondsRealtime(1.0f);
    log.push_back("after-real-second");
  }
  Routine EndOfFrames() {
    co_await EndOfFrame();
    log.push_back("eof1@" + std::to_string(Time::frameCount()));
    co_await EndOfFrame();
    log.push_back("eof2@" + std::to_string(Time::frameCount()));
  }
};

struct Routines : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  Host* host = GameObject::Create("H")->AddComponent<Host>();
  void Frame(double dt = 0.1) {
    engine.manualClock()->Advance(dt);
    engine.Step();
  }
};

TEST_F(Routines, NestedRoutineRunsFirstThenGameTimeWait) {
  host->StartRoutine(host->Main());
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "child-begin"}));
  Frame();
  EXPECT_EQ(host->log.back(), "after-child");
  // The wait began in the frame that logged "after-child". Nine frames of 0.1 s make 0.9 s; the
  // tenth completes the second.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(host->log.back(), "after-child");
  Frame();
  EXPECT_EQ(host->log.back(), "after-game-second");
}

TEST_F(Routines, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeWaits) {
  Time::SetTimeScale(0);
  host->StartRoutine(host->Main());
  host->StartRoutine(host->Real());
  // Three real seconds pass, but no game time.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NE(std::find(host->log.begin(), host->log.end(), "after-real-second"), host->log.end());
  EXPECT_EQ(std::find(host->log.begin(), host->log.end(), "after-game-second"), host->log.end());
  Time::SetTimeScale(1);
}

TEST_F(Routines, StopAllEndsRoutinesButNotRealtimeCallsDestructionEndsBoth) {
  int calls = 0;
  auto h = host->StartRoutine(host->Main());
  // The delay is in milliseconds, so one frame of 0.2 s is enough to reach it.
  host->InvokeRealtime(100, [&] { ++calls; });
  host->StopAllRoutines();
  EXPECT_FALSE(h.Running());
  Frame(0.2);
  EXPECT_EQ(calls, 1);
  host->InvokeRealtime(100, [&] { ++calls; });
  Destroy(host->gameObject());
  // Carries out the destruction before the 100 ms are up; the next frame passes them with the host
  // gone.
  Frame(0.0);
  Frame(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, EndOfFrameWaitsOncePerFrame) {
  host->StartRoutine(host->EndOfFrames());
  Frame();
  Frame();
  // A second end-of-frame wait must not be met by the same frame's end.
  EXPECT_EQ(host->log, (std::vector<std::string>{"eof1@1", "eof2@2"}));
}

TEST_F(Routines, InactiveObjectRefusesAndDeactivationStops) {
  LogCapture capture;
  Log::SetQuiet(true);
  auto h = host->StartRoutine(host->Main());
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.Running());
  EXPECT_FALSE(host->StartRoutine(host->Main()).Running());
  // The one error comes from the refused start; stopping the running routine logs none.
  EXPECT_EQ(capture.Count(LogLevel::Error, "inactive"), 1);
  Log::SetQuiet(false);
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
  bool flag = false;
  // Parameters are copied into the coroutine's own state, whereas captures would stay in the
  // lambda object, so the pointers are passed as arguments.
  auto r = [](Host* h, bool* f) -> Routine {
    co_await WaitUntil([f] { return *f; });
    h->log.push_back("until");
  };
  host->StartRoutine(r(host, &flag));
  Frame();
  EXPECT_TRUE(host->log.empty());
  flag = true;
  Frame();
  EXPECT_EQ(host->log, (std::vector<std::string>{"until"}));
}

}  // namespace
}  // namespace td
