/*
 * Samples EaseValue over tables of curves: exact results at and beyond both ends, approximate ones
 * at points worked out by hand, and the range reached by the curves that are meant to leave 0 to
 * 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace td {
namespace {

// Written out by hand, so a curve added to Ease is not checked until it is listed here.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,      Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,      Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,      Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// Exactly: a tween that ends a hair short of its target leaves a widget a pixel off for good.
TEST(Ease, EveryCurveRunsExactlyFromZeroToOneAndIsClamped) {
  for (Ease e : kAll) {
    EXPECT_EQ(EaseValue(e, 0), 0.0f) << static_cast<int>(e);
    // Compared without tolerance on purpose: the usual out-expo formula, 1 - 2^(-10t), gives about
    // 0.99902 at t = 1, so such a curve needs its end handled separately.
    EXPECT_EQ(EaseValue(e, 1), 1.0f) << static_cast<int>(e);
    EXPECT_EQ(EaseValue(e, -2), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(EaseValue(e, 3), 1.0f) << static_cast<int>(e);
  }
}

TEST(Ease, ShapesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // In-out curves squeeze the in-curve into the first half and mirror it in the second: InOutQuad
  // gives 2 * 0.25^2 = 0.125 at 0.25, and 1 - 0.125 = 0.875 at 0.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},
      {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershoot) {
  // Starting at the normal limits, these move only on overshoot. They are pooled over four curves,
  // so one curve on each side is enough to pass.
  float lowest = 0, highest = 1;
  for (Ease e : {Ease::InBack, Ease::OutBack, Ease::InElastic, Ease::OutElastic}) {
    for (int i = 0; i <= 100; ++i) {
      lowest = std::min(lowest, EaseValue(e, i / 100.0f));
      highest = std::max(highest, EaseValue(e, i / 100.0f));
    }
  }
  EXPECT_LT(lowest, -0.05f);
  EXPECT_GT(highest, 1.05f);
  // Out-back passes its end and comes back; in-back first pulls below the start.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1);
  // Mirrors the check above, since 0.3 is 1 - 0.7.
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0);
}

}  // namespace
}  // namespace td
