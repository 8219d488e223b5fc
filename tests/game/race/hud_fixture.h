#pragma once
// The real game booted headless, with the race HUD built into a scene of its own: what the race
// scene will hold, without the cars.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/messages.h"
#include "game/race/hud/race_hud_builder.h"
#include "tests/support/game_harness.h"

namespace td::test {

struct HudFixture : ::testing::Test {
  std::unique_ptr<GameHarness> game = std::make_unique<GameHarness>();
  RaceHud hud;

  void BuildHud() {
    Scene* scene = game->engine().scenes.CreateScene("HudTest");
    game->engine().scenes.SetActiveScene(scene);
    BuildScope scope;
    hud = BuildRaceHud();
  }
  // Builds, lets the views settle and brings the HUD up as the race flow does.
  void BuildAndShowHud() {
    BuildHud();
    game->StepFrames(2);
    Messages::SendGameEvent("ShowHUD");
    game->StepSeconds(1.0);
  }
};

}  // namespace td::test
