#pragma once
// A rigid body on a game object. Its shape is made of the enabled BoxColliders on its object and on
// its children (down to a child with a Rigidbody of its own); its centre of mass is their centroid.
//
// Kinematic: the body follows its object's transform (game code moves it) and pushes others but is
// not moved by forces or gravity. Dynamic: the simulation moves it and writes the world pose back to
// the object after every physics step. Switching from kinematic to dynamic starts the body at rest,
// so forces added right after the switch are all it moves with.
//
// Settings may be changed at any time, also before the component is enabled; they take effect at
// once (mass and the kinematic switch by the next physics step). Velocities are in world space,
// angular velocity in radians per second about a world axis.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"

class btRigidBody;
class btCompoundShape;

namespace td {

class Physics;
class BoxCollider;

enum class ForceMode {
  Force,          // newtons, spread over the next physics step
  Impulse,        // newton-seconds, at once
  VelocityChange  // a velocity change at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return massValue; }
  void SetMass(float value);
  // Unitless decay rates: a free body's velocity shrinks by exp(-drag * t).
  float drag() const { return dragValue; }
  void SetDrag(float value);
  float angularDrag() const { return angularDragValue; }
  void SetAngularDrag(float value);
  bool useGravity() const { return gravityOn; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return kinematic; }
  void SetKinematic(bool value);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& value);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& value);

  // Forces and torques are ignored while the body is kinematic, and so are non-finite ones.
  void AddForce(const glm::vec3& worldForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& worldTorque, ForceMode mode = ForceMode::Force);
  // A torque about the body's own axes (x right, y up, z forward of its object).
  void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);

  // At rest and no longer simulated until something touches it or a force is added.
  bool IsSleeping() const;

  // The physics world takes the body in while it is enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  void ApplyDamping();
  void Wake();
  // False, with a warning, for a NaN or infinite value, which would spread through the whole world.
  bool Accepts(const glm::vec3& value) const;

  float massValue = 1;
  float dragValue = 0;
  float angularDragValue = 0.05f;
  bool gravityOn = true;
  bool kinematic = false;

  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  // Maintained by the physics world.
  Physics* world = nullptr;
  std::vector<BoxCollider*> colliders;
  glm::vec3 centerOfMass{0.0f};  // in the object's space, unscaled
  glm::vec3 writtenPosition{0.0f};
  glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace td
