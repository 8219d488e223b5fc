#include "engine/tween/tween_target.h"

namespace td {
namespace {
// Callers may pass any base of a component; the most derived address is the one identity.
const void* IdentityOf(const Object* o) { return o ? dynamic_cast<const void*>(o) : nullptr; }
std::weak_ptr<const Object> LifeOf(const Object* o) {
  if (!o) return {};
  return o->weak_from_this();
}
}  // namespace

TweenTarget::TweenTarget(const Object* object)
    : id(IdentityOf(object)), life(LifeOf(object)), mortal(!life.expired()) {}

TweenTarget::TweenTarget(const Transform& transform)
    : id(&transform), life(LifeOf(transform.gameObject())), mortal(!life.expired()) {}

TweenTarget::TweenTarget(const void* targetId, const Object* lifetime)
    : id(targetId), life(LifeOf(lifetime)), mortal(!life.expired()) {}

bool TweenTarget::Alive() const {
  if (!mortal) return true;
  auto o = life.lock();
  return o && !o->destroyed();
}

}  // namespace td
