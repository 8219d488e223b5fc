/*
 * Computes world positions and rotations by walking up the parent chain, and turns Euler degrees
 * into quaternions and back. Only local values are stored, so a world read is worked out afresh
 * and follows an ancestor's move at once. The world setters convert their argument into the
 * parent's space and write the local field; without a parent, local and world are the same.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace td {

Transform* Transform::parent() const {
  GameObject* p = owner ? owner->parent() : nullptr;
  return p ? &p->transform : nullptr;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  // Only rotations are composed here; an ancestor's scale does not enter, unlike in position().
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = parent();
  // Cancels the parent's turn, so that the parent's rotation times the new local one gives world
  // again.
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::AxisTurn(int axis, float degrees) {
  glm::vec3 unit(0.0f);
  unit[axis] = 1;
  return glm::angleAxis(glm::radians(degrees), unit);
}

glm::quat Transform::Euler(const glm::quat& x, const glm::quat& y, const glm::quat& z) {
  // z first, then x, then y (applied right to left).
  return y * x * z;
}

glm::quat Transform::Euler(const glm::vec3& d) { return Euler(AxisTurn(0, d.x), AxisTurn(1, d.y), AxisTurn(2, d.z)); }

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // Inverse of Euler() above (R = Ry * Rx * Rz), angles wrapped into [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.9999f) {
    // sx is the sine of x. The entries read for y and z share the factor cos x, which is positive
    // here and cancels inside atan2.
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90 degrees cos x vanishes and y and z turn about the same axis, so z is set
    // to 0 and y takes the whole turn: 90, 30, 10 comes back as 90, 20, 0.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    // fmod keeps the sign, so -10 becomes 350.
    if (deg[i] < 0) deg[i] += 360.0f;
  }
  return deg;
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation = Euler(d); }
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Euler(d)); }

void Transform::Rotate(const glm::vec3& localEulerDegrees) {
  localRotation = localRotation * Euler(localEulerDegrees);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 f = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(f) < 1e-6f) return;
  const glm::vec3 fwd = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, fwd);
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(fwd, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, fwd)));
}

}  // namespace td
