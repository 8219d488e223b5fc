#pragma once
// An engine on a manual clock with a physics world, frames of exactly one physics step, and
// builders for the ground and boxes the tests throw around.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace td::test {

struct PhysicsFixture : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};

  void Frame() {
    engine.manualClock()->Advance(engine.time.fixedDeltaTime);
    engine.Step();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / engine.time.fixedDeltaTime + 0.5f); ++i) Frame();
  }

  // A static box whose top face lies at `top`.
  BoxCollider* Ground(float top = 0, glm::vec3 center = {0, 0, 0}, glm::vec3 size = {400, 1, 400});
  // A body with one box collider on a child, its bottom face at the body's origin (as a car model).
  Rigidbody* Box(glm::vec3 position, glm::vec3 size = {1.8f, 1.3f, 4.4f});
};

}  // namespace td::test
