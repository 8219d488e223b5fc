#pragma once
// The rigid-body world (Bullet underneath). An engine system: it steps once per physics step of the
// engine (FixedStep, after every component's FixedUpdate), so game code moves kinematic bodies in
// FixedUpdate and sees the simulated poses in Update.
//
// Each physics step:
//   1. the world's structure is brought up to date (bodies and colliders enabled, disabled,
//      destroyed, switched kinematic, resized since the last step);
//   2. static colliders and kinematic bodies take their object's pose; a dynamic body whose object
//      was moved by game code is teleported there;
//   3. one simulation step of exactly the engine's step length;
//   4. every dynamic body writes its world pose back to its object's transform.
// Ray casts run steps 1 and 2 first, so a collider built in this frame is already hit.
//
// Rigidbody and BoxCollider register themselves while enabled on an active object; the world never
// holds a component that has been disabled or destroyed.
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace td {

class Rigidbody;
class BoxCollider;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit length, facing the ray
  float distance = 0;      // from the ray's origin to point
  // The collider hit and the body it belongs to (nullptr for a static collider). Valid for this
  // frame; keep a Ref to hold on to them.
  BoxCollider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
};

class Physics : public EngineSystem {
 public:
  Physics();
  ~Physics() override;

  // The physics world of the current engine (created on first use).
  static Physics& Get();

  // World gravity in units per second squared; (0, -9.81, 0) unless set.
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& value);

  // The first collider along the ray within maxDistance. The direction need not be unit length; a
  // zero direction hits nothing. A ray that starts inside a collider does not hit that collider.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit) {
    return Raycast(origin, direction, std::numeric_limits<float>::infinity(), hit);
  }

  // Steps 1 and 2 of the file comment; the step and ray casts call it, and so may game code that
  // moved colliders and wants the world to know before the next step.
  void SyncTransforms();

  void FixedStep(float dt) override;

 private:
  friend class Rigidbody;
  friend class BoxCollider;
  struct World;

  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);
  void Add(BoxCollider* collider);
  void Remove(BoxCollider* collider);
  void MarkDirty() { dirty = true; }
  void Rebuild();
  Rigidbody* OwningBody(const BoxCollider& collider) const;
  void BuildBody(Rigidbody& body);
  void PlaceBody(Rigidbody& body);
  void WriteBack(Rigidbody& body);
  void DetectChanges();

  std::unique_ptr<World> world;
  std::vector<Rigidbody*> bodies;
  std::vector<BoxCollider*> colliders;
  glm::vec3 gravityValue{0.0f, -9.81f, 0.0f};
  bool dirty = false;
};

}  // namespace td
