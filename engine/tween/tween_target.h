#pragma once
// What a tween animates, for two reasons: KillTweensOf finds tweens by it, and a tween whose
// target is destroyed dies quietly instead of writing into freed memory.
//
// `id` is what KillTweensOf matches; `life` is the scene object whose destruction ends the tween.
// They differ for a Transform, which lives inside its GameObject.
#include <memory>

#include "engine/core/game_object.h"

namespace td {

struct TweenTarget {
  TweenTarget() = default;
  // Any component or game object.
  TweenTarget(const Object* object);
  TweenTarget(const Transform& transform);
  // Something that is not an Object itself but lives and dies with one (a UI node's rect, say).
  TweenTarget(const void* id, const Object* lifetime);

  const void* id = nullptr;
  std::weak_ptr<const Object> life;
  bool mortal = false;  // there was a lifetime object to watch

  // False once the lifetime object is gone or has been destroyed (even before it is released).
  bool Alive() const;
};

}  // namespace td
