#pragma once
// Starting and stopping tweens. A new tween plays at once (its first update is in this frame's
// LateFrame) and is killed when it completes.
//
//   float shown = 0;
//   Tweens::To([&] { return shown; }, [&](float v) { shown = v; }, 1.0f, 0.3f)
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
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(const T&)>>;

  // From whatever `getter` reads when the tween starts (after its delay) to `end`.
  template <class T>
  static Tween To(Getter<T> getter, Setter<T> setter, T end, float duration) {
    return Start<T>(std::move(getter), std::move(setter),
                    [end](const T& start, float e) { return TweenLerp(start, end, e); }, duration);
  }

  // A value that exists only for the tween: from `from` to `to`, handed to `onValue` on every
  // update (count-ups of labels and the like).
  template <class T>
  static Tween Value(T from, T to, float duration, Setter<T> onValue) {
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
  }

  // A shake that swings out by `punch`, back past the start (by `elasticity`, 0..1, of the swing)
  // and settles where it started. `vibrato`: swings per second (0: out and back once).
  template <class T>
  static Tween Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato = 10,
                     float elasticity = 1) {
    const int swings = PunchSwings(duration, vibrato);
    return Start<T>(std::move(getter), std::move(setter),
                    [=](const T& start, float e) { return start + punch * PunchWave(e, swings, elasticity); },
                    duration)
        .SetEase(Ease::Linear);
  }

  // Any value tween: `at(start, eased)` gives the value (the shortcuts use it for paths that are
  // not straight lines).
  template <class T>
  static Tween Start(Getter<T> getter, Setter<T> setter, typename ValueTween<T>::Evaluator at, float duration) {
    return Launch(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(at), duration));
  }

  static Sequence NewSequence();
  // Calls `call` after `seconds` (of game time; SetUnscaled for real time). Kill stops it.
  static Tween DelayedCall(float seconds, std::function<void()> call);

  // Stops every tween of `target` where it is (at its end, with OnComplete, when `complete`),
  // items of running sequences included. Returns how many it stopped.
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
