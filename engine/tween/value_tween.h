#pragma once
// A tween of one value of type T, read through a getter when it starts (after its delay) and
// written through a setter on every update. How the value moves is a function of the start value
// and the eased progress, so moves, punches and shakes share one timeline.
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tween_node.h"

namespace td {

// ---- Interpolation of the tweenable types ----
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
// Counting tweens land on whole numbers, nearest first.
inline int TweenLerp(int a, int b, float t) {
  return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
inline glm::vec2 TweenLerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 TweenLerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline glm::vec4 TweenLerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
inline glm::quat TweenLerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

template <class T>
class ValueTween final : public TweenNode {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // The value at eased progress e (0 at the start, 1 at the end; overshooting eases leave 0..1).
  using Evaluator = std::function<T(const T& start, float e)>;

  ValueTween(Getter get, Setter set, Evaluator at, float seconds)
      : getter(std::move(get)), setter(std::move(set)), evaluate(std::move(at)),
        duration(seconds > 0 ? seconds : 0) {}

  double LoopDuration() const override { return duration; }

 protected:
  void Begin() override { start = getter(); }
  void Advance(double /*g0*/, double g1, bool /*callbacks*/, unsigned /*serial*/) override {
    setter(evaluate(start, EaseValue(ease, static_cast<float>(LoopFraction(g1)))));
  }

 private:
  Getter getter;
  Setter setter;
  Evaluator evaluate;
  double duration;
  T start{};
};

}  // namespace td
