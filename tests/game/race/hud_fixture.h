#pragma once
// The real game booted headless, with the race HUD built into a scene of its own: what the race
// scene will hold, without the cars. The current race state is reset around every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/messages.h"
#include "game/race/hud/race_hud_builder.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {

struct HudFixture : ::testing::Test {
  std::unique_ptr<GameHarness> game = std::make_unique<GameHarness>();
  RaceHud hud;

  explicit HudFixture(const std::string& raceType = "QUICK RACE") {
    RaceManager::raceType = raceType;
    game->HoldAtStartup();
  }
  ~HudFixture() override {
    game.reset();
    RaceManager::raceType.clear();
    RaceManager::currentRaceData.reset();
  }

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
  static bool Shown(Component* c) {
    auto* v = c->GetComponent<UIView>();
    return c->gameObject()->activeInHierarchy() && v && v->IsVisible();
  }
};

}  // namespace td::test
