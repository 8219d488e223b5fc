#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/physics.h"

namespace td {
namespace {
// Boxes thinner than this would turn Bullet's inner box inside out.
constexpr float kMinHalfExtent = 0.005f;
}  // namespace

BoxCollider::BoxCollider() = default;

BoxCollider::~BoxCollider() {
  if (world) world->Remove(this);
}

void BoxCollider::OnEnable() { Physics::Get().Add(this); }

void BoxCollider::OnDisable() {
  if (world) world->Remove(this);
}

glm::vec3 BoxCollider::HalfExtents() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                        glm::length(glm::vec3(m[2])));
  const glm::vec3 half = glm::abs(size * scale) * 0.5f;
  // A NaN from a broken size or scale must not reach Bullet.
  if (glm::any(glm::isnan(half)) || glm::any(glm::isinf(half))) return glm::vec3(kMinHalfExtent);
  return glm::max(half, glm::vec3(kMinHalfExtent));
}

glm::vec3 BoxCollider::WorldCenter() const { return transform().TransformPoint(center); }

}  // namespace td
