#pragma once
// A box that takes part in collisions and ray casts while the component is enabled on an active
// object; disabling it takes it out of both. It belongs to the nearest Rigidbody on its object or
// above; without one it is static (the ground, walls), though moving its object still moves it.
//
// `center` and `size` are in the object's local space and scale with it; changes are picked up by
// the next physics step or ray cast.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/game_object.h"

class btBoxShape;
class btCollisionObject;

namespace td {

class Physics;
class Rigidbody;

class BoxCollider : public Component {
 public:
  BoxCollider();
  ~BoxCollider() override;

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // The body this collider is part of, or nullptr while it is static or not in the world.
  Rigidbody* attachedRigidbody() const { return body; }

  // The physics world takes the collider in while it is enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // Half the box in world units, from size and the object's scale; never thinner than Bullet can
  // take, never NaN.
  glm::vec3 HalfExtents() const;
  // The box centre's world pose.
  glm::vec3 WorldCenter() const;

  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btCollisionObject> staticObject;
  // Maintained by the physics world.
  Physics* world = nullptr;
  Rigidbody* body = nullptr;
  bool staticInWorld = false;
  glm::vec3 builtHalfExtents{0.0f};
  // Pose relative to the body when it was last built into it.
  glm::vec3 builtLocalPosition{0.0f};
  glm::quat builtLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace td
