#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace td::test {
namespace {

struct SequenceTest : TweenTest {
  int frame = 0;
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      Frame();
    }
  }
  // Records "name@t" when an item starts, t in steps of 1/16 s after the sequence's first update.
  std::function<void()> At(std::string name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(frame - 1)); };
  }
};

TEST_F(SequenceTest, AppendedItemsFollowEachOtherAndJoinedOnesStartTogether) {
  float a = 0, b = 0, c = 0, d = 0, e = 0;
  Sequence inner = Tweens::NewSequence();
  inner.AppendInterval(0.125f).Append(Linear(e, 1, 0.125f).OnStart(At("e")));
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(a, 1, 0.25f).OnStart(At("a")))          // 0 .. 4
      .Join(Linear(b, 1, 0.125f).OnStart(At("b")))        // 0 .. 2, with a
      .Append(Linear(c, 1, 0.25f).OnStart(At("c")))       // 4 .. 8, after the longer of a and b
      .AppendInterval(0.125f)                             // 8 .. 10
      .Join(Linear(d, 1, 0.0625f).OnStart(At("d")))       // 8, with the interval
      .AppendCallback(At("callback"))                     // 10
      .Join(inner)                                        // 10 .. 14, its tween at 12
      .Insert(0.0625f, Tweens::DelayedCall(0, At("inserted")))  // 1
      .OnComplete(At("done"));
  EXPECT_DOUBLE_EQ(s.Duration(), 0.875);
  Step(16);
  EXPECT_EQ(events, (std::vector<std::string>{"a@0", "b@0", "inserted@1", "c@4", "d@8", "callback@10", "e@12",
                                              "done@14"}));
  EXPECT_FLOAT_EQ(a + b + c + d + e, 5);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ALongFrameStillPlaysEveryItemInOrder) {
  float v = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(v, 1, 0.125f).OnComplete(Note("to 1")))
      .AppendCallback([&] { events.push_back("callback sees " + std::to_string(static_cast<int>(v))); })
      .Append(Linear(v, 3, 0.125f).OnStart([&] { events.push_back("second starts from " + std::to_string(v)); }))
      .OnComplete(Note("done"));
  Frame();
  Frame(0.3);  // the whole sequence in one frame
  EXPECT_EQ(events, (std::vector<std::string>{"to 1", "callback sees 1", "second starts from 1.000000", "done"}));
  EXPECT_FLOAT_EQ(v, 3);
}

TEST_F(SequenceTest, SpeedFactorCanChangeWhilePlaying) {
  float v = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(v, 1, 1.5f)).SetTimeScale(3);
  Frame();
  Frames(4);  // 0.25 s at 3x: 0.75 of 1.5
  EXPECT_FLOAT_EQ(v, 0.5f);
  s.SetTimeScale(6);
  Frame();
  EXPECT_FLOAT_EQ(v, 0.75f);
  Frame();
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsPutItemsBackAtTheirStart) {
  // A pulse that waits, shrinks in two steps, and starts over from full size forever.
  float scale = 1;
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.125f).Append(Linear(scale, 0.5f, 0.125f)).Append(Linear(scale, 0.25f, 0.125f))
      .AppendCallback(Note("loop end"))
      .SetLoops(-1);
  Frame();
  Frames(6);
  EXPECT_FLOAT_EQ(scale, 0.25f);
  EXPECT_EQ(events.size(), 1u);
  Frame();
  EXPECT_FLOAT_EQ(scale, 1);  // a new loop: back at the start, waiting
  Frames(2);
  EXPECT_FLOAT_EQ(scale, 0.75f);
  Frames(60);
  EXPECT_EQ(events.size(), 11u);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, YoyoSequenceComesBackAndCallbacksFireBothWays) {
  float v = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(v, 1, 0.125f)).AppendCallback(Note("middle")).Append(Linear(v, 2, 0.125f)).SetLoops(2, LoopType::Yoyo);
  Frame();
  Frames(4);
  EXPECT_FLOAT_EQ(v, 2);
  Frame();
  EXPECT_FLOAT_EQ(v, 1.5f);
  Frame(0.1875);  // the rest of the way back in one frame: the second item first, then the first
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(SequenceTest, KillingATargetStopsItsItemWhileTheSequenceGoesOn) {
  Probe* other = GameObject::Create("Other")->AddComponent<Probe>();
  float mine = 0, theirs = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(mine, 1, 0.5f).SetTarget(probe)).Join(Linear(theirs, 1, 0.5f).SetTarget(other));
  Frame();
  Frames(2);
  EXPECT_TRUE(Tweens::IsTweening(probe));
  EXPECT_EQ(Tweens::KillTweensOf(probe), 1);
  Destroy(other->gameObject());
  const float theirsAtDestroy = theirs;
  Frames(8);
  EXPECT_FLOAT_EQ(mine, 0.25f);
  EXPECT_FLOAT_EQ(theirs, theirsAtDestroy);
  EXPECT_FALSE(s.IsActive());  // it still ran its course
}

TEST_F(SequenceTest, BuildingMistakesAreRefusedWithAnError) {
  Log::SetQuiet(true);
  LogCapture log;
  float v = 0, w = 0;
  Tween t = Linear(v, 1, 0.25f);
  Sequence first = Tweens::NewSequence();
  first.Append(t);
  Sequence second = Tweens::NewSequence();
  second.Append(t).Append(second);
  Frame();
  first.Append(Linear(w, 5, 0.25f));
  Log::SetQuiet(false);
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_DOUBLE_EQ(second.Duration(), 0);
  EXPECT_DOUBLE_EQ(first.Duration(), 0.25);
  t.Kill();  // a tween inside a sequence is played by the sequence only
  Frames(4);
  EXPECT_FLOAT_EQ(v, 1);
}

}  // namespace
}  // namespace td::test
