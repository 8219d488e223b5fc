/*
 * Each quantity has two overloads: the int one turns points into a fraction of 1000 and passes it
 * to the float one, which interpolates between that quantity's bounds. The argument's type alone
 * picks the overload, so GetGrip(1) means one point while GetGrip(1.0f) means the top of the
 * range.
 */
#pragma once
// Turns stat values (points, 1000 points being the top of the range) into driving quantities by
// linear interpolation over each quantity's range; points beyond 0..1000 clamp to its ends.
namespace td {

class ParametersHelper {
 public:
  static constexpr float lowestAcceleration = 1, highestAcceleration = 2.3f;
  static constexpr float lowestMaxSpeed = 150, highestMaxSpeed = 300;
  static constexpr float lowestGrip = 0.7f, highestGrip = 2.2f;
  static constexpr float lowestGear = 1, highestGear = 1.2f;
  static constexpr float lowestNitro = 1, highestNitro = 4;

  static float GetAcceleration(int points) { return GetAcceleration(Factor(points)); }
  static float GetMaxSpeed(int points) { return GetMaxSpeed(Factor(points)); }
  static float GetGrip(int points) { return GetGrip(Factor(points)); }
  static float GetGear(int points) { return GetGear(Factor(points)); }
  static float GetNitro(int points) { return GetNitro(Factor(points)); }

  static float GetAcceleration(float factor) { return Lerp(lowestAcceleration, highestAcceleration, factor); }
  static float GetMaxSpeed(float factor) { return Lerp(lowestMaxSpeed, highestMaxSpeed, factor); }
  static float GetGrip(float factor) { return Lerp(lowestGrip, highestGrip, factor); }
  static float GetGear(float factor) { return Lerp(lowestGear, highestGear, factor); }
  static float GetNitro(float factor) { return Lerp(lowestNitro, highestNitro, factor); }

 private:
  static float Factor(int points) { return static_cast<float>(points) / 1000.0f; }
  // Clamping t before interpolating keeps results inside the bounds. For the top speed, 500 points
  // give 150 + 150 * 0.5 = 225, while 1200 points give t = 1.2, cut to 1, and so 300.
  static float Lerp(float a, float b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
};

}  // namespace td
