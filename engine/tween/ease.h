#pragma once
// Easing curves: how a tween's normalised time (0..1) maps onto its progress between start and end.
// Back and elastic curves overshoot outside 0..1 on purpose; every curve starts at 0 and ends at 1.
namespace td {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// What a tween uses unless told otherwise: a soft stop, the feel most of the menus want.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t (t is clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace td
