// The tween system as the booted game runs it: part of every frame, unscaled tweens going on while
// the game is paused.
#include <gtest/gtest.h>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

TEST(GameTweens, APopupFadeRunsWhileTheGameIsPausedAndAMoveWaits) {
  GameHarness game;
  game.HoldAtStartup();
  ASSERT_NE(game.engine().GetSystem<TweenSystem>(), nullptr);
  Transform& popup = GameObject::Create("Popup")->transform;
  Transform& car = GameObject::Create("Car")->transform;
  Time::SetTimeScale(0);
  float alpha = 0;
  Tweens::Value(0.0f, 1.0f, 0.3f, [&](float a) { alpha = a; }).SetUnscaled().SetTarget(popup);
  TweenLocalMoveZ(car, 10, 0.3f);
  game.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(alpha, 1);
  EXPECT_FLOAT_EQ(car.localPosition.z, 0);
  Time::SetTimeScale(1);
  game.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(car.localPosition.z, 10);
}

}  // namespace
}  // namespace td::test
