#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/physics.h"

namespace td {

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
  const glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])));
  return glm::abs(size * scale) * 0.5f;
}

glm::vec3 BoxCollider::WorldCenter() const { return transform().TransformPoint(center); }

}  // namespace td
