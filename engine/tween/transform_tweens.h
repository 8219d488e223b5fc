#pragma once
// Tween shortcuts for a Transform. Each targets the transform, so Tweens::KillTweensOf(transform)
// stops them and they die with the transform's game object. Angles are Euler degrees and turn
// the short way on each axis (a turn of exactly 180 goes the positive way).
#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace td {

// ---- Moves ----
Tween TweenMove(Transform& t, const glm::vec3& end, float duration);
Tween TweenLocalMove(Transform& t, const glm::vec3& end, float duration);
Tween TweenLocalMoveX(Transform& t, float end, float duration);
Tween TweenLocalMoveY(Transform& t, float end, float duration);
Tween TweenLocalMoveZ(Transform& t, float end, float duration);
// Adds `offset` to the local position over the duration, on top of whatever else moves it.
Tween TweenLocalMoveBy(Transform& t, const glm::vec3& offset, float duration);

// ---- Scale and rotation ----
Tween TweenScale(Transform& t, const glm::vec3& end, float duration);
Tween TweenScale(Transform& t, float uniformEnd, float duration);
Tween TweenRotate(Transform& t, const glm::vec3& endEulerDegrees, float duration);
Tween TweenLocalRotate(Transform& t, const glm::vec3& endEulerDegrees, float duration);

// ---- Punches and shakes (linear; they end where they started) ----
// See Tweens::Punch for vibrato and elasticity.
Tween TweenPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
// `punch` in Euler degrees on the local rotation.
Tween TweenPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                         float elasticity = 1);
// Jumps the local position to random points within `strength` (per axis), `vibrato` times a
// second, fading out, and back to the start. Draws from Random, so a fixed seed repeats it.
Tween TweenShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10);

}  // namespace td
