#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace td::test {
namespace {

using Rollover = PhysicsFixture;

// The car's crash: a kinematic body without gravity whose collider is off while it drives, switched
// to dynamic, thrown up and back with a spin about its own axes, its collider enabled 0.5 s later.
TEST_F(Rollover, ThrownCarFliesTurnsOverAndComesToRestOnTheGround) {
  Ground(0);
  const glm::vec3 size{1.8f, 1.3f, 4.4f};
  Rigidbody* car = Box({2, 0, 30}, size);
  // Driving direction along -x: the car's own axes differ from the world's.
  car->transform().SetEulerAngles({0, -90, 0});
  car->SetKinematic(true);
  car->SetUseGravity(false);
  BoxCollider* collider = car->gameObject()->GetComponentInChildren<BoxCollider>();
  collider->SetEnabled(false);

  Seconds(1);
  EXPECT_NEAR(car->transform().position().y, 0, 1e-5f) << "a kinematic body must not fall";

  const float speed = 150;
  car->SetUseGravity(true);
  car->SetKinematic(false);
  car->AddForce({0, speed / 50 + 11, -speed / 50}, ForceMode::VelocityChange);
  const glm::vec3 localSpin{1.2f, 0, 4};
  car->AddRelativeTorque(localSpin, ForceMode::VelocityChange);
  EXPECT_NEAR(glm::length(car->velocity() - glm::vec3(0, 14, -3)), 0, 1e-4f);
  const glm::vec3 worldSpin = car->transform().rotation() * localSpin;
  EXPECT_NEAR(glm::length(car->angularVelocity() - worldSpin), 0, 1e-4f)
      << "the spin is about the car's axes";
  ASSERT_GT(glm::length(worldSpin - localSpin), 1.0f);

  float peak = 0, maxTilt = 0;
  const glm::vec3 start = car->transform().position();
  for (int frame = 0; frame < 15 * 50; ++frame) {
    if (frame == 25) collider->SetEnabled(true);
    Frame();
    peak = std::max(peak, car->transform().position().y);
    const float tilt = glm::degrees(std::acos(glm::clamp(car->transform().up().y, -1.0f, 1.0f)));
    maxTilt = std::max(maxTilt, tilt);
  }

  // 14 m/s up: about 10 m high before it falls back (give or take the centre of mass moving into the
  // box when its collider comes on).
  EXPECT_GT(peak, 8.5f);
  EXPECT_LT(peak, 11.5f);
  EXPECT_GT(maxTilt, 90) << "it turned over in the air";
  EXPECT_LT(car->transform().position().z, start.z - 3) << "thrown backwards";
  EXPECT_LT(glm::length(car->velocity()), 0.05f);
  EXPECT_LT(glm::length(car->angularVelocity()), 0.05f);
  EXPECT_TRUE(car->IsSleeping());

  // At rest on one of its faces: the lowest corner touches the ground, and the box's centre is half
  // of one of its dimensions above it.
  float lowest = 1e9f;
  const Transform& t = collider->transform();
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    lowest = std::min(lowest, t.TransformPoint(collider->center + sign * size * 0.5f).y);
  }
  EXPECT_NEAR(lowest, 0, 0.05f);
  const float centreHeight = t.TransformPoint(collider->center).y;
  const float restHeights[] = {size.x / 2, size.y / 2, size.z / 2};
  float closest = 1e9f;
  for (float h : restHeights) closest = std::min(closest, std::abs(centreHeight - h));
  EXPECT_LT(closest, 0.05f) << "centre at " << centreHeight;
}

}  // namespace
}  // namespace td::test
