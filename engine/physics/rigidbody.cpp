/*
 * Wraps a Bullet body that exists from construction, so the setters work before the component is
 * enabled. Velocities, forces and damping go straight to that body, while changes of mass or
 * kinematic state mark the physics world dirty and take effect when it rebuilds, before the next
 * step or ray cast.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"

namespace td {

Rigidbody::Rigidbody() : shape(std::make_unique<btCompoundShape>()) {
  // Without a motion state, Physics copies poses to and from the transform itself. The inertia is
  // a placeholder that BuildBody replaces.
  btRigidBody::btRigidBodyConstructionInfo info(massValue, nullptr, shape.get(), btVector3(1, 1, 1));
  body = std::make_unique<btRigidBody>(info);
  // Raycast reads this pointer to get from Bullet's body back to the component.
  body->setUserPointer(this);
  // Gravity is ours to give per body (useGravity), not the world's.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  ApplyDamping();
}

Rigidbody::~Rigidbody() {
  // Remove clears world, so a body that was already disabled is not taken out twice.
  if (world) world->Remove(this);
}

void Rigidbody::OnEnable() { Physics::Get().Add(this); }

void Rigidbody::OnDisable() {
  if (world) world->Remove(this);
}

void Rigidbody::SetMass(float value) {
  // A zero or negative mass would make Bullet treat the body as static.
  massValue = value > 1e-7f && std::isfinite(value) ? value : 1e-7f;
  // Inertia depends on mass and on the boxes, so BuildBody sets both together.
  if (world) world->MarkDirty();
}

void Rigidbody::SetDrag(float value) {
  // NaN fails the comparison and becomes 0 too.
  dragValue = value > 0 && std::isfinite(value) ? value : 0;
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float value) {
  angularDragValue = value > 0 && std::isfinite(value) ? value : 0;
  ApplyDamping();
}

// A drag of 2 gives d = 1 - exp(-2), about 0.865, leaving 0.135 of the velocity after one second.
void Rigidbody::ApplyDamping() {
  // Bullet scales velocity by (1 - d)^dt each step; this d makes that exp(-drag * dt).
  body->setDamping(1.0f - std::exp(-dragValue), 1.0f - std::exp(-angularDragValue));
}

void Rigidbody::SetUseGravity(bool value) {
  gravityOn = value;
  Wake();
}

void Rigidbody::SetKinematic(bool value) {
  // Setting the same value again must not stop a moving body, as the lines below would.
  if (value == kinematic) return;
  kinematic = value;
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  if (world) world->MarkDirty();
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(body->getLinearVelocity()); }
glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(body->getAngularVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& value) {
  if (kinematic || !Accepts(value)) return;
  body->setLinearVelocity(ToBullet(value));
  Wake();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
  if (kinematic || !Accepts(value)) return;
  body->setAngularVelocity(ToBullet(value));
  Wake();
}

void Rigidbody::AddForce(const glm::vec3& worldForce, ForceMode mode) {
  if (kinematic || !Accepts(worldForce)) return;
  const btVector3 f = ToBullet(worldForce);
  // For a mass of 2 and a value of 10, Impulse adds 5 to the velocity at once and VelocityChange
  // adds 10, while Force accumulates until the step and adds 5 * dt.
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + f);
      break;
  }
  Wake();
}

void Rigidbody::AddTorque(const glm::vec3& worldTorque, ForceMode mode) {
  if (kinematic || !Accepts(worldTorque)) return;
  const btVector3 t = ToBullet(worldTorque);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + t);
      break;
  }
  Wake();
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  // Only the rotation is applied, so the object's scale does not change the torque.
  AddTorque(transform().rotation() * localTorque, mode);
}

bool Rigidbody::IsSleeping() const { return body->getActivationState() == ISLAND_SLEEPING; }

// A NaN let through here would spread to the pose that WriteBack copies into the transform.
bool Rigidbody::Accepts(const glm::vec3& value) const {
  if (Finite(value)) return true;
  Log::Warning("Rigidbody on '" + name() + "' ignored a non-finite velocity or force");
  return false;
}

void Rigidbody::Wake() {
  // Kinematic bodies need no waking: BuildBody turns off their deactivation.
  if (!kinematic) body->activate(true);
}

}  // namespace td
