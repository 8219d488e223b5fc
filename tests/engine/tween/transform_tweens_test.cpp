/*
 * Runs the Transform shortcut tweens on the fixture's manual clock and checks the transforms they
 * produce. The first frame after a tween is created only fixes its start value, so a 0.25 s tween
 * needs that frame plus four of 1/16 s. Some tests look only at the end; others sample on the way
 * to check the path, the bounds or what a kill leaves behind.
 */
#include "engine/tween/transform_tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/tween/tween_fixture.h"

namespace td::test {
namespace {

using TransformTweens = TweenTest;

// Measures the distance between the vectors, so the tolerance bounds the error as a whole and not
// each component.
MATCHER_P2(Near3, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

TEST_F(TransformTweens, MovesScalesAndTurnsReachTheirEnds) {
  Transform& t = object->transform;
  t.localPosition = {1, 2, 3};
  TweenLocalMove(t, {4, 5, 6}, 0.25f);
  TweenScale(t, 1.5f, 0.25f);
  TweenLocalRotate(t, {0, 0, 90}, 0.25f);
  Frames(5);
  EXPECT_THAT(t.localPosition, Near3(glm::vec3(4, 5, 6), 1e-5f));
  EXPECT_THAT(t.localScale, Near3(glm::vec3(1.5f), 1e-5f));
  EXPECT_THAT(t.localEulerAngles(), Near3(glm::vec3(0, 0, 90), 1e-3f));
  EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TransformTweens, TurnsTakeTheShortWay) {
  // Euler angles read back in 0..360, so compare them round the circle.
  const auto gap = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); };
  Transform& t = object->transform;
  // Both pairs cross the 0/360 seam: 350 to 10 is +20 degrees and 10 to 350 is -20, so halfway
  // lies at 0 either way.
  for (const auto& [from, to] : {std::pair{350.0f, 10.0f}, std::pair{10.0f, 350.0f}}) {
    t.SetLocalEulerAngles({0, 0, from});
    TweenLocalRotate(t, {0, 0, to}, 0.25f).SetEase(Ease::Linear);
    Frame();
    Frames(2);
    EXPECT_LT(gap(t.localEulerAngles().z, 0), 1e-3f) << from << " to " << to;  // through 0, not 180
    Frames(2);
    EXPECT_LT(gap(t.localEulerAngles().z, to), 1e-3f) << from << " to " << to;
  }
}

TEST_F(TransformTweens, PunchSwingsOutBackPastTheStartAndSettles) {
  struct Case {
    int vibrato;
    float elasticity;
    bool goesBelowStart;
  };
  for (const Case& c : {Case{10, 1, true}, Case{10, 0, false}, Case{0, 1, false}}) {
    Transform& t = GameObject::Create("Punched")->transform;
    TweenPunchScale(t, glm::vec3(0.3f), 0.5f, c.vibrato, c.elasticity);
    float highest = 1, lowest = 1;
    Frame();
    // 64 steps of 1/128 s make up the 0.5 s duration, fine enough for a sample to land within 0.01
    // of the 1.3 peak.
    for (int i = 0; i < 64; ++i) {
      Frame(1.0 / 128);
      highest = std::max(highest, t.localScale.x);
      lowest = std::min(lowest, t.localScale.x);
    }
    EXPECT_NEAR(highest, 1.3f, 0.01f) << c.vibrato << "/" << c.elasticity;
    EXPECT_EQ(lowest < 0.95f, c.goesBelowStart) << c.vibrato << "/" << c.elasticity;
    // The swing back may be no larger than the punch itself: 1 - 0.3 = 0.7.
    EXPECT_GE(lowest, 0.7f - 1e-4f);
    EXPECT_THAT(t.localScale, Near3(glm::vec3(1), 1e-5f));
  }
}

TEST_F(TransformTweens, MoveByAddsToOtherMotion) {
  Transform& t = object->transform;
  TweenLocalMoveBy(t, {10, 0, 0}, 0.25f);
  TweenLocalMoveBy(t, {0, 4, 0}, 0.125f);
  Frame();
  // The four frames finish the longer move, and z gains 1 in each. A tween writing absolute
  // positions would wipe that out; adding only its own change leaves (10, 4, 4).
  for (int i = 0; i < 4; ++i) {
    t.localPosition.z += 1;  // something else moves it too
    Frame();
  }
  EXPECT_THAT(t.localPosition, Near3(glm::vec3(10, 4, 4), 1e-4f));
}

TEST_F(TransformTweens, ShakeStaysWithinItsStrengthAndReturns) {
  Transform& t = object->transform;
  t.localPosition = {5, 5, 5};
  TweenShakePosition(t, 0.5f, {1, 2, 0}, 20);
  bool moved = false;
  Frame();
  for (int i = 0; i < 32; ++i) {
    Frame(1.0 / 64);
    const glm::vec3 d = t.localPosition - glm::vec3(5);
    EXPECT_LE(std::abs(d.x), 1 + 1e-4f);
    EXPECT_LE(std::abs(d.y), 2 + 1e-4f);
    EXPECT_FLOAT_EQ(d.z, 0);
    // Without this, a shake that never moved would pass the bounds above.
    moved = moved || glm::length(d) > 0.1f;
  }
  EXPECT_TRUE(moved);
  EXPECT_THAT(t.localPosition, Near3(glm::vec3(5), 1e-5f));
}

TEST_F(TransformTweens, KillTweensOfTheTransformStopsItsShortcutsOnly) {
  Transform& t = object->transform;
  float other = 0;
  TweenScale(t, 2, 1);
  Linear(other, 1, 1).SetTarget(probe);
  Frames(5);
  // The count is 1 because the other tween is targeted at the probe, although both components sit
  // on the same object.
  EXPECT_EQ(Tweens::KillTweensOf(t), 1);
  const glm::vec3 held = t.localScale;
  Frames(4);
  EXPECT_EQ(t.localScale, held);
  EXPECT_TRUE(Tweens::IsTweening(probe));
}

}  // namespace
}  // namespace td::test
