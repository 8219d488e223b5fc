#pragma once
// An engine on a manual clock with one scene, for component tests that need no GL.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace td::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(std::make_unique<ManualClock>()) {
    engine.scenes.CreateScene("Test");
    engine.AddSystem(std::make_unique<Renderer>(false));
  }
  // One frame of `seconds`.
  void Frame(double seconds) {
    engine.manualClock()->Advance(seconds);
    engine.Step();
  }
  Engine engine;
};

}  // namespace td::test
