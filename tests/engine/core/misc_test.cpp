/*
 * Checks seeded random numbers, the rotation and parent-child arithmetic of transforms, and the
 * capture of log lines by level.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace td {
namespace {

TEST(RandomSource, SameSeedSameSequenceAndRanges) {
  Random::InitState(42);
  std::vector<float> a;
  for (int i = 0; i < 5; ++i) a.push_back(Random::value());
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), a[i]);
  bool sawMax = false;
  // The integer range excludes its upper bound while the float range may reach it. With so many
  // draws the largest integer, 2, has to turn up, and the fixed seed makes the run repeatable.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawMax |= v == 2;
    const float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawMax);
  // An empty integer range returns its lower bound.
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(TransformMath, EulerRoundTripAndPitchSign) {
  const glm::vec3 e(20, 30, 40);
  const glm::vec3 back = Transform::ToEuler(Transform::Euler(e));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(back, e, 1e-3f)));
  // A nose-up pitch is a negative x angle: forward then points up.
  const glm::vec3 f = Transform::Euler({-30, 0, 0}) * glm::vec3(0, 0, 1);
  // The height is sin 30° = 0.5, so 0.4 leaves a margin and still fails on a wrong sign.
  EXPECT_GT(f.y, 0.4f);
}

TEST(TransformMath, ParentChildWorldPose) {
  Engine engine{std::make_unique<ManualClock>()};
  auto* parent = GameObject::Create("P");
  parent->transform.localPosition = {10, 0, 0};
  parent->transform.SetLocalEulerAngles({0, 90, 0});
  auto* child = GameObject::Create("C", parent);
  child->transform.localPosition = {0, 0, 1};
  // The parent's 90 degree turn about y carries the child's local +z to world +x: 10 + 1 = 11.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child->transform.position(), glm::vec3(11, 0, 0), 1e-4f)));
  // Passing true keeps the world position while detaching.
  child->SetParent(nullptr, true);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child->transform.position(), glm::vec3(11, 0, 0), 1e-4f)));
}

TEST(LogLines, CapturedWithLevel) {
  LogCapture cap;
  Log::SetQuiet(true);
  Log::Warning("Manager X is not initialized!");
  Log::SetQuiet(false);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Manager X is not initialized!"));
  EXPECT_FALSE(cap.Contains(LogLevel::Error, "Manager X is not initialized!"));
}

}  // namespace
}  // namespace td
