/*
 * Boots the game headless and checks that scene 0 is active, then that one stepped second counts
 * exactly 60 frames.
 */
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace td::test {
namespace {

TEST(Boot, StartupSceneLoadsAndRunsFramesHeadless) {
  GameHarness game;
  EXPECT_EQ(game.engine().scenes.GetActiveScene()->buildIndex, 0);
  game.StepSeconds(1.0);
  EXPECT_EQ(game.engine().time.frameCount, 60);
  EXPECT_NEAR(game.engine().time.unscaledTime, 1.0, 1e-3);
}

}  // namespace
}  // namespace td::test
