/*
 * Builds ready-made tweens for a Transform by giving the tween factories a getter, a setter, an
 * end value and a duration. The lambdas hold a plain pointer to the transform, and SetTarget ties
 * the tween to that object. Moves and scales blend straight to the end value, rotations choose the
 * shorter way round, and the relative move and the shake carry extra data inside their lambdas.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace td {
namespace {

// Each Euler component takes the short way round, so 350 -> 10 turns 20 degrees, not 340.
glm::vec3 ShortTurn(const glm::vec3& from, const glm::vec3& to) {
  // fmod drops whole turns and leaves less than 360 either way, so one correction is enough to
  // land in -180..180. For 350 -> 10 the difference -340 becomes 20. A difference of exactly 180
  // keeps its sign.
  glm::vec3 d = to - from;
  for (int i = 0; i < 3; ++i) {
    d[i] = std::fmod(d[i], 360.0f);
    if (d[i] > 180) d[i] -= 360;
    if (d[i] < -180) d[i] += 360;
  }
  return d;
}

// Reads and writes one component only, so tweens on different axes of the same transform can run
// together without overwriting each other.
Tween LocalAxis(Transform& t, int axis, float end, float duration) {
  Transform* tr = &t;
  return Tweens::To([tr, axis] { return tr->localPosition[axis]; },
                           [tr, axis](float v) { tr->localPosition[axis] = v; }, end, duration)
      .SetTarget(t);
}

// Uses its own blend function because a plain blend from 350 to 10 would turn backwards through
// 340 degrees. Here half progress gives 350 + 20 * 0.5 = 360, and the end is 370, the same angle
// as 10. The `local` flag picks getter and setter together, so both work on the same set of
// angles.
Tween Rotation(Transform& t, const glm::vec3& end, float duration, bool local) {
  Transform* tr = &t;
  return Tweens::Start(
             [tr, local] { return local ? tr->localEulerAngles() : tr->eulerAngles(); },
             [tr, local](const glm::vec3& e) { local ? tr->SetLocalEulerAngles(e) : tr->SetEulerAngles(e); },
             [end](const glm::vec3& start, float e) { return start + ShortTurn(start, end) * e; }, duration)
      .SetTarget(t);
}

}  // namespace

// Goes through position() and SetPosition(), whereas the local moves below access the
// localPosition field directly.
Tween TweenMove(Transform& t, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return Tweens::To([tr] { return tr->position(); }, [tr](const glm::vec3& p) { tr->SetPosition(p); },
                               end, duration)
      .SetTarget(t);
}

Tween TweenLocalMove(Transform& t, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return Tweens::To([tr] { return tr->localPosition; },
                               [tr](const glm::vec3& p) { tr->localPosition = p; }, end, duration)
      .SetTarget(t);
}

Tween TweenLocalMoveX(Transform& t, float end, float duration) { return LocalAxis(t, 0, end, duration); }
Tween TweenLocalMoveY(Transform& t, float end, float duration) { return LocalAxis(t, 1, end, duration); }
Tween TweenLocalMoveZ(Transform& t, float end, float duration) { return LocalAxis(t, 2, end, duration); }

Tween TweenLocalMoveBy(Transform& t, const glm::vec3& offset, float duration) {
  // The tween animates how much of the offset has been added so far and adds only the change,
  // so other motion of the transform in the meantime is kept.
  Transform* tr = &t;
  // Shared because getter and setter are separate lambdas that must see the same running total.
  auto added = std::make_shared<glm::vec3>(0.0f);
  return Tweens::To([added] { return *added; },
                               [tr, added](const glm::vec3& v) {
                                 // If 4 of an offset of 10 has been added and v is now 6, only 2
                                 // is added. The total must be updated after this line, or the
                                 // difference would be zero. When v returns to 0, the added offset
                                 // is taken out again.
                                 tr->localPosition += v - *added;
                                 *added = v;
                               },
                               offset, duration)
      .SetTarget(t);
}

Tween TweenScale(Transform& t, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return Tweens::To([tr] { return tr->localScale; }, [tr](const glm::vec3& s) { tr->localScale = s; },
                               end, duration)
      .SetTarget(t);
}

Tween TweenScale(Transform& t, float uniformEnd, float duration) {
  return TweenScale(t, glm::vec3(uniformEnd), duration);
}

Tween TweenRotate(Transform& t, const glm::vec3& end, float duration) { return Rotation(t, end, duration, false); }
Tween TweenLocalRotate(Transform& t, const glm::vec3& end, float duration) {
  return Rotation(t, end, duration, true);
}

// The three punch functions differ only in the property they read and write; the swing itself is
// computed by Tweens::Punch from the values passed on here.
Tween TweenPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  Transform* tr = &t;
  return Tweens::Punch([tr] { return tr->localPosition; },
                                  [tr](const glm::vec3& p) { tr->localPosition = p; }, punch, duration, vibrato,
                                  elasticity)
      .SetTarget(t);
}

Tween TweenPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  Transform* tr = &t;
  return Tweens::Punch([tr] { return tr->localScale; }, [tr](const glm::vec3& s) { tr->localScale = s; },
                                  punch, duration, vibrato, elasticity)
      .SetTarget(t);
}

Tween TweenPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  Transform* tr = &t;
  return Tweens::Punch([tr] { return tr->localEulerAngles(); },
                                  [tr](const glm::vec3& e) { tr->SetLocalEulerAngles(e); }, punch, duration,
                                  vibrato, elasticity)
      .SetTarget(t);
}

Tween TweenShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato) {
  // Stops at evenly spaced times: the start, one random point per shake with a falling reach,
  // and the start again.
  const int shakes = std::max(1, Tweens::PunchSwings(duration, vibrato));
  std::vector<glm::vec3> stops{glm::vec3(0.0f)};
  for (int i = 0; i < shakes; ++i) {
    // The reach falls in equal steps: four shakes use 1, 0.75, 0.5 and 0.25 of the strength.
    const float reach = static_cast<float>(shakes - i) / static_cast<float>(shakes);
    const glm::vec3 dir(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    // Stops are offsets from the start position, scaled by strength on each axis separately. They
    // are drawn once, when the tween is created, so a repeated loop follows the same path.
    stops.push_back(dir * strength * reach);
  }
  stops.push_back(glm::vec3(0.0f));
  Transform* tr = &t;
  // Linear easing keeps the stops evenly spaced in time; the default ease would rush through the
  // first ones and linger on the last.
  return Tweens::Start(
             [tr] { return tr->localPosition; }, [tr](const glm::vec3& p) { tr->localPosition = p; },
             [stops](const glm::vec3& start, float e) {
               // Four shakes make 6 stops and 5 segments, so e = 0.5 gives x = 2.5, halfway from
               // stop 2 to stop 3.
               const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
               // At e = 1, x is the last index; the cap keeps i + 1 inside the list and the blend
               // then lands on the final zero stop.
               const size_t i = std::min(static_cast<size_t>(x), stops.size() - 2);
               return start + TweenLerp(stops[i], stops[i + 1], x - static_cast<float>(i));
             },
             duration)
      .SetEase(Ease::Linear)
      .SetTarget(t);
}

}  // namespace td
