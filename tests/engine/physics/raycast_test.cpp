/*
 * Casts rays, nearly all straight down, at stacks of boxes whose heights are known and checks
 * which collider is hit and where. Most checks follow a change without a physics step in between,
 * so a ray has to see colliders as they are at that moment. The hit also names the rigidbody a
 * collider belongs to, or null for static ground.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace td::test {
namespace {

using Raycast = PhysicsFixture;

TEST_F(Raycast, DownwardRaysFindTheGroundAndRaisedBoxesOnIt) {
  BoxCollider* ground = Ground(0);
  // A raised strip of road 2 m high around x = 10, as a spawn point would stand above.
  BoxCollider* raised = Ground(2, {10, 0, 0}, {4, 3, 4});
  const glm::vec3 down{0, -1, 0};
  // The direction need not have unit length: {0, -25, 0} from a height of 10 still reports a
  // distance of 10. A zero direction hits nothing, and a limit of 9.5 from that height ends half a
  // metre short. An expected null means no hit.
  struct Case {
    const char* name;
    glm::vec3 origin, direction;
    float maxDistance;
    BoxCollider* expected;
    float height;
  } cases[] = {
      {"straight down", {0, 10, 0}, down, 100, ground, 0},
      {"long direction", {3, 10, -7}, {0, -25, 0}, 100, ground, 0},
      {"spawn point above the raised box", {10.5f, 5, -1}, down, 100, raised, 2},
      {"spawn point below the ground", {10.5f, -1.781f, -1}, down, 100, nullptr, 0},
      {"too short", {0, 10, 0}, down, 9.5f, nullptr, 0},
      {"unbounded", {0, 10, 0}, down, std::numeric_limits<float>::infinity(), ground, 0},
      {"pointing up", {0, 10, 0}, {0, 1, 0}, 100, nullptr, 0},
      {"no direction", {0, 10, 0}, {0, 0, 0}, 100, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, hit), c.expected != nullptr);
    if (!c.expected) continue;
    EXPECT_EQ(hit.collider, c.expected);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.y, c.height, 1e-4f);
    EXPECT_NEAR(hit.point.x, c.origin.x, 1e-4f);
    EXPECT_NEAR(hit.point.z, c.origin.z, 1e-4f);
    // The rays that hit are vertical, so the distance is simply the difference in height.
    EXPECT_NEAR(hit.distance, c.origin.y - c.height, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 1, 0)), 0, 1e-4f);
  }
}

TEST_F(Raycast, RayStartingInsideAColliderSeesWhatLiesBeyondIt) {
  BoxCollider* ground = Ground(0);
  // This box reaches from -1 to 2, so a ray starting at 1 begins inside it and must pass on to the
  // ground's top at 0.
  Ground(2, {0, 0, 0}, {4, 3, 4});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.collider, ground);
}

TEST_F(Raycast, DisabledOrInactiveCollidersLetTheRayPassAndReenabledOnesStopItAgain) {
  BoxCollider* ground = Ground(0);
  Rigidbody* car = Box({0, 0.5f, 0});
  // A kinematic car stays at 0.5 through the Frame below instead of falling.
  car->SetKinematic(true);
  BoxCollider* body = car->gameObject()->GetComponentInChildren<BoxCollider>();
  BoxCollider* crate = Ground(3, {0, 0, 0}, {1, 1, 1});
  auto top = [] {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, hit));
    return hit;
  };
  // From the top down the ray meets the crate (2 to 3), the car (0.5 to 1.8) and the ground at 0.
  // Switching off the upper ones uncovers the next each time.
  EXPECT_EQ(top().collider, crate);

  crate->SetEnabled(false);
  RaycastHit hit = top();
  EXPECT_EQ(hit.collider, body);
  EXPECT_EQ(hit.rigidbody, car);
  EXPECT_NEAR(hit.point.y, 0.5f + 1.3f, 1e-4f);

  body->SetEnabled(false);
  EXPECT_EQ(top().collider, ground);
  Frame();
  EXPECT_EQ(top().collider, ground) << "still out after a physics step";

  // No step runs from here on, so enabling and activating must both take effect for the very next
  // ray.
  body->SetEnabled(true);
  EXPECT_EQ(top().collider, body);
  car->gameObject()->SetActive(false);
  EXPECT_EQ(top().collider, ground);
  car->gameObject()->SetActive(true);
  crate->gameObject()->SetActive(true);
  crate->SetEnabled(true);
  EXPECT_EQ(top().collider, crate);
}

TEST_F(Raycast, MovedResizedAndRotatedCollidersAreHitWhereTheyAreNow) {
  BoxCollider* box = Ground(1, {0, 0, 0}, {2, 2, 2});
  RaycastHit hit;
  box->size = {2, 4, 2};  // now reaches from -2 to 2
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-4f);

  box->transform().SetPosition({0, 5, 0});
  // Half of the height of 4 is 2, so around a centre at 5 the top lies at 6.
  box->transform().localScale = {1, 0.5f, 1};
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, hit));
  EXPECT_NEAR(hit.point.y, 6, 1e-4f);

  // Turned 45 degrees about z, the ray meets an edge-on face sloping towards +x.
  box->transform().localScale = {1, 1, 1};
  box->transform().SetEulerAngles({0, 0, 45});
  ASSERT_TRUE(Physics::Raycast({0.2f, 10, 0}, {0, -1, 0}, 100, hit));
  // The normal of the tilted face has x and y parts of equal size, sqrt(0.5) or about 0.707.
  // Taking the absolute value leaves open which way it leans.
  EXPECT_NEAR(std::abs(hit.normal.x), std::sqrt(0.5f), 1e-3f);
}

}  // namespace
}  // namespace td::test
