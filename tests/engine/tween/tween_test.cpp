/*
 * Checks the life of a single tween: start, loops, delay, callbacks, pause, completion and kill,
 * on scaled and unscaled time. Tweens are built through the fixture and advance only when Frame()
 * moves the manual clock and steps the engine. The first update consumes no time, so the frame
 * counts below are one more than the duration alone would need. Callbacks append to the shared
 * event list, whose order is then compared.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/tween/tween_fixture.h"

namespace td::test {
namespace {

TEST_F(TweenTest, StartsWhereTheFirstUpdateFindsItAndEndsExactlyOnTime) {
  float v = 2;
  // The getter decides the type: a float tween, though the end is written as an int.
  Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 4, 0.25f).SetEase(Ease::Linear);
  v = 3;  // changed before the tween's first update: that is where it starts
  Frame();
  EXPECT_FLOAT_EQ(v, 3);
  // Two frames are half of 0.25 s, so v is 3 + (4 - 3) * 0.5 = 3.5. A start captured at creation
  // would give 2 + (4 - 2) * 0.5 = 3.
  Frames(2);
  EXPECT_FLOAT_EQ(v, 3.5f);
  EXPECT_TRUE(t.IsPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(v, 4);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTimeRunsWhileTheGameIsPausedAndScaledTimeDoesNot) {
  Time::SetTimeScale(0);
  float unscaled = 0, scaled = 0;
  bool done = false;
  Linear(unscaled, 1, 0.3f).SetUnscaled().OnComplete([&] { done = true; });
  Linear(scaled, 1, 0.3f);
  Frame(0.1);  // first update
  // 0.2 s of 0.3 s have now been played, hence 2/3; the next frame completes the unscaled tween.
  Frames(2, 0.1);
  EXPECT_NEAR(unscaled, 2.0f / 3, 1e-4);
  EXPECT_FALSE(done);
  Frame(0.1);
  EXPECT_FLOAT_EQ(unscaled, 1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(scaled, 0);
  Time::SetTimeScale(0.5f);
  // At half speed, two frames of 0.1 s give 0.1 s of game time, a third of the duration.
  Frames(2, 0.1);
  EXPECT_NEAR(scaled, 1.0f / 3, 1e-4);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> everyQuarterLoop;  // value after each 1/16 s, the loop being 1/4 s
  };
  // A value exactly on a loop boundary belongs to the loop that is ending, so Restart shows 1 at
  // step four and 0.25 at step five, never 0.
  const std::vector<Case> cases = {
      {LoopType::Yoyo, 4, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
      {LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    float v = 0;
    Tween t = Linear(v, 1, 0.25f).SetLoops(c.loops, c.type);
    Frame();
    for (size_t i = 0; i < c.everyQuarterLoop.size(); ++i) {
      Frame();
      EXPECT_FLOAT_EQ(v, c.everyQuarterLoop[i]) << "loops " << c.loops << " step " << i;
    }
    EXPECT_FALSE(t.IsActive()) << "loops " << c.loops;
  }
}

TEST_F(TweenTest, ForeverLoopsNeverCompleteAndDelayIsNotRepeated) {
  float v = 0;
  bool completed = false;
  Tween t = Linear(v, 1, 0.25f).SetDelay(0.125f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  Frame();
  Frames(2);
  EXPECT_FLOAT_EQ(v, 0);  // still waiting
  Frames(4);
  EXPECT_FLOAT_EQ(v, 1);
  // 100 frames are 6.25 s, exactly 25 loops of 0.25 s. Repeating the delay would make each loop
  // 0.375 s long and leave v at 0.5 here instead of 0.
  Frames(100);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(v, 0);  // 25 loops later: the end of the 26th loop, a backward one
  EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, CallbacksComeInLifeOrder) {
  float v = 0;
  Linear(v, 1, 0.125f)
      .OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(3);
  // Three updates for a tween of two steps, because the first update at time zero reports too.
  // Kill follows completion, so OnKill marks the end of a finished tween as well.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "complete", "kill"}));

  events.clear();
  Tween killed = Linear(v, 0, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(2);
  killed.Kill();
  // The handle may be used after the tween is dead: the second Kill() does nothing, so "kill" is
  // recorded once, and a killed tween doesn't report completion.
  killed.Kill();
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndPauseHolds) {
  float v = 0;
  Tween t = Linear(v, 1, 1).OnComplete(Note("complete"));
  Frames(3);
  t.Pause();
  const float held = v;
  Frames(4);
  EXPECT_FLOAT_EQ(v, held);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frame();
  EXPECT_GT(v, held);
  // Takes effect inside the call: the end value is written and OnComplete has run before any
  // further frame.
  t.Complete();
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillTweensOfStopsThemWhereTheyAre) {
  float a = 0, b = 0, other = 0;
  Linear(a, 1, 1).SetTarget(probe);
  Linear(b, 1, 1).SetTarget(probe).OnComplete(Note("b complete"));
  Linear(other, 1, 1);
  Frames(5);
  EXPECT_TRUE(Tweens::IsTweening(probe));
  // Returns how many tweens it stopped. Four timed frames have passed, so a and b stay at 4/16 =
  // 0.25 while the untargeted tween goes on to 0.5.
  EXPECT_EQ(Tweens::KillTweensOf(probe), 2);
  EXPECT_FALSE(Tweens::IsTweening(probe));
  Frames(4);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(other, 0.5f);
  EXPECT_TRUE(events.empty());

  Linear(a, 2, 1).SetTarget(probe).OnComplete(Note("a complete"));
  Frames(2);
  // With true, the tween is completed first, so it jumps to its end value and runs OnComplete.
  EXPECT_EQ(Tweens::KillTweensOf(probe, true), 1);
  EXPECT_FLOAT_EQ(a, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"a complete"}));
}

TEST_F(TweenTest, ATweenDiesQuietlyWithItsTarget) {
  int writesAfterDestroy = 0;
  bool destroyed = false;
  float v = 0;
  Tweens::To([&] { return v; },
                    [&](float x) {
                      v = x;
                      if (destroyed) ++writesAfterDestroy;
                    },
                    1, 1)
      .SetTarget(object->transform)
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(3);
  Destroy(object);
  // From here on the setter counts its calls. Destroying the target must drop the tween without
  // another write and without OnComplete or OnKill.
  destroyed = true;
  Frames(20);
  EXPECT_EQ(writesAfterDestroy, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(TweenSystem::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, CountsLandOnWholeNumbers) {
  std::vector<int> shown;
  Tweens::Value<int>(5, 9, 0.25f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
  // After the first update, eight frames of 1/32 s each add half a count: 5.5 shows as 6, 6.5 as
  // 7. Rounding halves to even would show 6 for 6.5.
  Frames(9, 0.03125);
  EXPECT_EQ(shown, (std::vector<int>{5, 6, 6, 7, 7, 8, 8, 9, 9}));  // halves round up
}

TEST_F(TweenTest, DelayedCallsFollowTheirClockAndCanBeKilled) {
  Time::SetTimeScale(0);
  Tweens::DelayedCall(0.25f, Note("game time"));
  Tweens::DelayedCall(0.25f, Note("real time")).SetUnscaled();
  Tween cancelled = Tweens::DelayedCall(0.125f, Note("cancelled")).SetUnscaled();
  // Only 1/16 s has counted for the cancelled call by now, half of its 0.125 s, so the kill comes
  // in time.
  Frames(2);
  cancelled.Kill();
  Frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"real time"}));
  Time::SetTimeScale(1);
  Frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"real time", "game time"}));
}

TEST_F(TweenTest, ATweenStartedInACallbackBeginsInTheSameFrame) {
  float first = 0, second = 0;
  Linear(first, 1, 0.125f).OnComplete([&] { Linear(second, 1, 0.125f).OnStart(Note("second starts")); });
  // The first tween completes in the third frame, and the second must get its first update in that
  // same frame. Otherwise the two frames below would bring it only halfway.
  Frames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"second starts"}));
  Frames(2);
  EXPECT_FLOAT_EQ(second, 1);
}

}  // namespace
}  // namespace td::test
