#pragma once
// A hidden window with a GL context, an engine on a manual clock and a renderer with GPU, for tests
// that draw. Without a display it skips, or fails under CI=true (scripts/test provides one with xvfb-run).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "tests/support/display.h"

namespace td::test {

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Window::Create({.width = 64, .height = 64, .hidden = true, .vsync = false});
    if (!window) TD_NO_DISPLAY();
    engine = std::make_unique<Engine>(std::make_unique<ManualClock>());
    renderer = engine->AddSystem(std::make_unique<Renderer>(true));
    renderer->SetScreenSize({64, 64});
    scene = engine->scenes.CreateScene("Test");
  }
  void TearDown() override {
    engine.reset();
    window.reset();
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  Renderer* renderer = nullptr;
  Scene* scene = nullptr;
};

}  // namespace td::test
