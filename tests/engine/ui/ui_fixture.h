#pragma once
// An engine with a manual clock and the UI system, for UI tests that run headless.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

namespace td::test {

struct UIFixture : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  UISystem& ui = UISystem::Get();

  UIFixture() { engine.scenes.CreateScene("Test"); }
  void Frame(double dt = 1.0 / 60.0) {
    engine.manualClock()->Advance(dt);
    engine.Step();
  }
  void Seconds(double s) {
    for (double t = 0; t < s - 1e-9; t += 1.0 / 60.0) Frame();
  }
};

}  // namespace td::test
