/*
 * Checks that the host component passes each engine frame on to listeners held by its class. A
 * listener may be added before a host exists, but it hears nothing until an active one is stepped.
 * Frames() drives the engine by hand, so tick counts are exact.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/shell/frame_update_host.h"

namespace td {
namespace {

struct FrameUpdateHostTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Time moves on before the step, giving each frame 1/60 s.
      engine.manualClock()->Advance(1.0 / 60);
      engine.Step();
    }
  }
};

TEST_F(FrameUpdateHostTest, TicksListenersOncePerFrameWhileActive) {
  int ticks = 0;
  // Listening needs no host: the event belongs to the class.
  Subscription listener = FrameUpdateHost::AddListener([&] { ++ticks; });
  Frames(2);
  EXPECT_EQ(ticks, 0);

  GameObject* host = GameObject::Create("FrameUpdateHost");
  host->AddComponent<FrameUpdateHost>();
  Frames(3);
  EXPECT_EQ(ticks, 3);

  host->SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 3);
  host->SetActive(true);
  // Paused game time does not stop the tick: it follows frames.
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_EQ(ticks, 5);

  // Time scale is set through the class, so it is put back to normal.
  Time::SetTimeScale(1);

  FrameUpdateHost::RemoveListener(listener);
  Frames(2);
  EXPECT_EQ(ticks, 5);
}

TEST_F(FrameUpdateHostTest, AListenerEndsWithItsSubscription) {
  GameObject::Create("FrameUpdateHost")->AddComponent<FrameUpdateHost>();
  int ticks = 0;
  {
    Subscription listener = FrameUpdateHost::AddListener([&] { ++ticks; });
    Frames(1);
  }
  Frames(2);
  // Leaving the block destroyed the subscription, which ended the listening without a
  // RemoveListener call.
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace td
