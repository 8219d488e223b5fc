#pragma once
// Starting and stopping tweens. A new tween plays at once (its first update is in this frame's
// LateFrame) and is killed when it completes.
//
//   Tweens::To([this] { return alpha; }, [this](float a) { alpha = a; }, 1.0f, 0.3f)
//       .SetTarget(this)                // dies with this component; KillTweensOf(this) stops it
//       .SetEase(Ease::OutQuart)
//       .OnComplete([this] { ... });
//
// Tweenable types: float, int (counts land on whole numbers), glm::vec2, glm::vec3, glm::vec4
// (colours) and glm::quat (slerp). Transform shortcuts are in transform_tweens.h.
#include <functional>
#include <type_traits>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace td {

class Tweens {
 public:
  // The value type of a tween is what its getter returns, so To(getFloat, setFloat, 1, 0.3f)
  // tweens a float even though 1 is an int.
  template <class Get>
  using ValueOf = std::decay_t<std::invoke_result_t<Get&>>;

  // From whatever `getter` reads when the tween starts (after its delay) to `end`.
  template <class Get, class Set, class T = ValueOf<Get>>
  static Tween To(Get getter, Set setter, std::type_identity_t<T> end, float duration) {
    return Start(std::move(getter), std::move(setter),
                 [end](const T& start, float e) { return TweenLerp(start, end, e); }, duration);
  }

  // A value that exists only for the tween: from `from` to `to`, handed to `onValue` on every
  // update (count-ups of labels and the like).
  template <class T, class Set>
  static Tween Value(T from, std::type_identity_t<T> to, float duration, Set onValue) {
    return To([from] { return from; }, std::move(onValue), to, duration);
  }

  // A shake that swings out by `punch`, back past the start (by `elasticity`, 0..1, of the swing)
  // and settles where it started. `vibrato`: swings per second (0: out and back once).
  template <class Get, class Set, class T = ValueOf<Get>>
  static Tween Punch(Get getter, Set setter, std::type_identity_t<T> punch, float duration, int vibrato = 10,
                     float elasticity = 1) {
    const int swings = PunchSwings(duration, vibrato);
    return Start(std::move(getter), std::move(setter),
                 [=](const T& start, float e) { return T(start + punch * PunchWave(e, swings, elasticity)); },
                 duration)
        .SetEase(Ease::Linear);
  }

  // Any value tween: `at(start, eased)` gives the value (the shortcuts use it for paths that are
  // not straight lines).
  template <class Get, class Set, class At, class T = ValueOf<Get>>
  static Tween Start(Get getter, Set setter, At at, float duration) {
    return Launch(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(at), duration));
  }

  static Sequence NewSequence();
  // Calls `call` after `seconds` (of game time; SetUnscaled for real time). Kill stops it.
  static Tween DelayedCall(float seconds, std::function<void()> call);

  // Stops every tween of `target` where it is (at its end, with OnComplete, when `complete`).
  // Items of running sequences with that target are stopped too, never completed: their
  // sequence owns their time. Returns how many it stopped.
  static int KillTweensOf(const TweenTarget& target, bool complete = false);
  static bool IsTweening(const TweenTarget& target);

  // Shape of a punch at normalised time t: `swings` half-waves of falling height, every other
  // one reversed and scaled by `elasticity`; 0 at both ends.
  static float PunchWave(float t, int swings, float elasticity);
  static int PunchSwings(float duration, int vibrato);

 private:
  static Tween Launch(std::shared_ptr<TweenNode> node);
};

}  // namespace td
