/*
 * Drives rigidbodies through gravity, forces, torques, kinematic movement, teleports, destruction
 * and broken numbers, and compares the motion with values worked out by hand. Each Frame is
 * exactly one physics step of 0.02 s, so 50 of them make a second. Tests that are not about
 * falling set gravity to zero first, so that only the effect under test moves the body. Raycasts
 * serve as a second check that the colliders are where the bodies claim to be.
 */
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace td::test {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, GravityMovesOnlyDynamicBodiesThatUseIt) {
  struct Case {
    const char* name;
    bool kinematic, useGravity;
    glm::vec3 gravity;
    float expectedVy;  // after one second of free fall
  } cases[] = {
      {"dynamic", false, true, {0, -9.81f, 0}, -9.81f},
      {"dynamic, stronger world gravity", false, true, {0, -20, 0}, -20},
      {"dynamic without gravity", false, false, {0, -9.81f, 0}, 0},
      {"kinematic", true, true, {0, -9.81f, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Physics::SetGravity(c.gravity);
    Rigidbody* body = Box({0, 100, 0});
    body->SetKinematic(c.kinematic);
    body->SetUseGravity(c.useGravity);
    Seconds(1);
    EXPECT_NEAR(body->velocity().y, c.expectedVy, 0.01f);
    // Free fall from rest: the distance is half the velocity times the time (no drag by default).
    EXPECT_NEAR(body->transform().position().y, 100 + c.expectedVy / 2, 0.25f);
    Destroy(body->gameObject());
  }
}

TEST_F(RigidbodyTest, ForceModesAndDragChangeVelocityByMassAndTime) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    const char* name;
    ForceMode mode;
    float expectedVx;  // after one step, for 10 units on a 2 kg body
  } cases[] = {
      {"force over one 0.02 s step", ForceMode::Force, 10.0f / 2 * 0.02f},
      {"impulse", ForceMode::Impulse, 10.0f / 2},
      {"velocity change ignores mass", ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* body = Box({0, 0, 0});
    body->SetMass(2);
    Frame();
    body->AddForce({10, 0, 0}, c.mode);
    Frame();
    EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-4f);
    // No force is added before this step, so the velocity must stay as it was.
    Frame();
    EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-4f) << "a force lasts one step only";
    Destroy(body->gameObject());
  }

  Rigidbody* body = Box({0, 0, 0});
  body->SetDrag(1);
  body->SetAngularDrag(0.5f);
  body->SetVelocity({10, 0, 0});
  body->SetAngularVelocity({0, 2, 0});
  Seconds(1);
  // Drag is a rate of decay per second, so speed falls by exp(-drag * time): 10 becomes about 3.68
  // with a drag of 1, and the spin of 2 becomes about 1.21 with 0.5.
  EXPECT_NEAR(body->velocity().x, 10 * std::exp(-1.0f), 0.01f);
  EXPECT_NEAR(body->angularVelocity().y, 2 * std::exp(-0.5f), 0.01f);
}

TEST_F(RigidbodyTest, TorqueImpulsesTurnAHeavierOrLongerBodyLess) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* cube = Box({0, 0, 0}, {1, 1, 1});
  Rigidbody* plank = Box({10, 0, 0}, {1, 1, 6});
  Frame();
  // No frame follows the impulses, so they have to show in the angular velocity at once.
  cube->AddTorque({0, 1, 0}, ForceMode::Impulse);
  plank->AddTorque({0, 1, 0}, ForceMode::Impulse);
  // A unit cube of 1 kg has an inertia of 1/6 about each axis.
  EXPECT_NEAR(cube->angularVelocity().y, 6, 1e-3f);
  // For the plank the inertia about y is (1 + 36) / 12, about 3.08, so the same impulse turns it
  // at only about 0.32 rad/s.
  EXPECT_LT(plank->angularVelocity().y, 1);
  // Kinematic bodies ignore torques and forces alike.
  cube->SetKinematic(true);
  cube->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  cube->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  // The cube was turning at 6 rad/s before the switch, so zero here means that the old spin is
  // gone as well as that the new torque was ignored.
  EXPECT_EQ(cube->angularVelocity(), glm::vec3(0));
  EXPECT_EQ(cube->velocity(), glm::vec3(0));
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndCarriesNoVelocityIntoTheSwitch) {
  Ground(0);
  Rigidbody* car = Box({0, 0, 0});
  car->SetKinematic(true);
  // 50 steps of 1.2 m bring the car to z = 60 in one second.
  for (int i = 0; i < 50; ++i) {
    // As the driving model moves a car: along its direction every physics step, 60 m/s.
    car->transform().Translate({0, 0, 1.2f});
    Frame();
  }
  RaycastHit hit;
  // The ray comes down at the car's new place, so a hit shows that the collider moved along with
  // the transform.
  ASSERT_TRUE(Physics::Raycast({0, 10, 60}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.rigidbody, car);
  EXPECT_NEAR(car->transform().position().z, 60, 1e-3f);
  car->SetKinematic(false);
  Frame();
  // The limit allows for the one step of gravity, 9.81 * 0.02 or about 0.2 m/s, but not for the 60
  // m/s at which the car was being moved.
  EXPECT_LT(glm::length(car->velocity()), 0.3f) << "switching to dynamic starts at rest";
}

TEST_F(RigidbodyTest, GameCodeMovingADynamicBodyTeleportsItAndTheBodyDrivesAParentedObject) {
  Physics::SetGravity({0, 0, 0});
  GameObject* parent = GameObject::Create("Slot");
  parent->transform.SetPosition({100, 0, 0});
  parent->transform.SetEulerAngles({0, 90, 0});
  Rigidbody* body = Box({0, 0, 0});
  // With false the body keeps its local position of zero and so lands on the parent at x = 100.
  body->gameObject()->SetParent(parent, false);
  body->SetVelocity({0, 0, 5});
  Frame();
  // Velocity is in world space: one step adds 5 * 0.02 = 0.1 along the world's z, although the
  // parent is turned by 90 degrees.
  EXPECT_NEAR(glm::length(body->transform().position() - glm::vec3(100, 0, 0.1f)), 0, 1e-4f);

  body->transform().SetPosition({0, 50, 0});
  Frame();
  EXPECT_NEAR(glm::length(body->transform().position() - glm::vec3(0, 50, 0.1f)), 0, 1e-4f);
  EXPECT_NEAR(body->velocity().z, 5, 1e-4f) << "a teleport keeps the velocity";
}

// Destroys its victim from inside the tenth fixed step, 0.2 s in, while the bodies are still
// falling. The counter then runs on below zero, so Destroy is called only once.
struct DestroyInFixedUpdate : Component {
  Object* victim = nullptr;
  int stepsLeft = 10;
  void FixedUpdate() override {
    if (--stepsLeft == 0) Destroy(victim);
  }
};

TEST_F(RigidbodyTest, DestroyingBodiesAndCollidersMidFlightLeavesTheRestSimulating) {
  Ground(0);
  Rigidbody* doomed = Box({0, 10, 0});
  Rigidbody* survivor = Box({0, 3, 0});
  Rigidbody* shapeless = Box({5, 5, 0});
  BoxCollider* lostCollider = shapeless->gameObject()->GetComponentInChildren<BoxCollider>();
  auto* killer = GameObject::Create("Killer")->AddComponent<DestroyInFixedUpdate>();
  killer->victim = doomed->gameObject();
  // The Ref turns false once its object is destroyed, where the plain pointer would be left
  // dangling.
  Ref<Rigidbody> doomedRef(doomed);
  Destroy(lostCollider);
  Seconds(0.5f);
  EXPECT_FALSE(doomedRef);

  // The body that lost its only collider flies on without colliding; the one below lands.
  Seconds(3);
  // 3.5 s of free fall is about 60 m, which takes the body from 5 far below the ground's top at 0.
  EXPECT_LT(shapeless->transform().position().y, -20);
  EXPECT_NEAR(survivor->transform().position().y, 0, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.rigidbody, survivor);

  // The body goes while its collider child stays for the same frame's end, and the reverse.
  BoxCollider* child = survivor->gameObject()->GetComponentInChildren<BoxCollider>();
  // Only the Rigidbody component is destroyed here; its object and the child with the collider
  // live on.
  Destroy(survivor);
  Frame();
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.collider, child) << "the orphaned collider is static now";
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Destroying the parent object takes the collider child with it, so the next ray reaches the
  // bare ground.
  Destroy(child->gameObject()->parent());
  Frame();
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, 0, 1e-4f);
}

TEST_F(RigidbodyTest, BrokenNumbersAreRefusedAndTheWorldRunsOn) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  LogCapture log;
  Log::SetQuiet(true);
  Ground(0);
  Rigidbody* body = Box({0, 5, 0});
  Frame();
  body->AddForce({nan, 0, 0}, ForceMode::VelocityChange);
  body->AddTorque({0, inf, 0}, ForceMode::Impulse);
  body->SetVelocity({0, nan, 0});
  body->SetMass(nan);
  body->SetDrag(nan);
  // Exactly three such warnings are expected from the five bad calls; mass and drag are checked by
  // their values below.
  EXPECT_EQ(log.Count(LogLevel::Warning, "non-finite"), 3);
  EXPECT_TRUE(std::isfinite(body->mass()) && body->mass() > 0);
  EXPECT_EQ(body->drag(), 0);

  Rigidbody* lost = Box({10, 0, 0});
  lost->SetKinematic(true);
  // Both this body and the collider below stay broken in the world during the three seconds that
  // follow, so their bad numbers must not spread to the body that is falling.
  lost->transform().SetPosition({nan, 0, 0});
  BoxCollider* odd = Ground(1, {-10, 0, 0}, {1, 1, 1});
  odd->size = {nan, 1, inf};
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({nan, 10, 0}, {0, -1, 0}, 100, hit));
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, nan, 0}, 100, hit));
  Seconds(3);
  // The quiet setting is static and would otherwise carry over into later tests.
  Log::SetQuiet(false);

  EXPECT_NEAR(body->transform().position().y, 0, 0.05f) << "fell and landed as if nothing happened";
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.rigidbody, body);
}

}  // namespace
}  // namespace td::test
