#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"

// Index: ---- World ---- ---- Registration ---- ---- Building ---- ---- Stepping ---- ---- Ray casts ----

namespace td {
namespace {

// Surfaces grip like rubber on asphalt; nothing bounces.
constexpr float kFriction = 0.6f;
// Bullet's own collision margin, made smaller for thin boxes so they keep their size.
constexpr float kMaxMargin = 0.04f;
// An unbounded ray is cut here; float precision is poor beyond it anyway.
constexpr float kLongestRay = 100000.0f;
// Relative poses of colliders inside a body are compared to this before the body is rebuilt.
constexpr float kPoseTolerance = 1e-4f;

bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(kPoseTolerance)));
}
bool Near(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation.
  const glm::vec4 d(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w),
      s(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
  return glm::all(glm::lessThan(glm::abs(d), glm::vec4(kPoseTolerance))) ||
         glm::all(glm::lessThan(glm::abs(s), glm::vec4(kPoseTolerance)));
}

// A body without colliders flies through everything: it gets this shape and collides with nothing.
btEmptyShape& NoShape() {
  static btEmptyShape shape;
  return shape;
}

bool InWorld(const btCollisionObject& object) { return object.getBroadphaseHandle() != nullptr; }

void RemoveChildren(btCompoundShape& compound) {
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
}

}  // namespace

// ---- World ----

struct Physics::World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
};

Physics::Physics() : world(std::make_unique<World>()) {}

Physics::~Physics() {
  // Components outlive the world only when the engine goes first; leave them nothing to point at.
  for (Rigidbody* b : bodies) {
    if (InWorld(*b->body)) world->dynamics.removeRigidBody(b->body.get());
    RemoveChildren(*b->shape);
    b->colliders.clear();
    b->world = nullptr;
  }
  for (BoxCollider* c : colliders) {
    if (c->staticInWorld) world->dynamics.removeCollisionObject(c->staticObject.get());
    c->staticInWorld = false;
    c->body = nullptr;
    c->world = nullptr;
  }
}

Physics& Physics::Get() {
  Engine& e = Engine::Current();
  if (Physics* p = e.GetSystem<Physics>()) return *p;
  return *e.AddSystem(std::make_unique<Physics>());
}

glm::vec3 Physics::gravity() { return Get().gravityValue; }

void Physics::SetGravity(const glm::vec3& value) {
  Physics& p = Get();
  p.gravityValue = value;
  for (Rigidbody* b : p.bodies) b->Wake();
}

// ---- Registration ----

void Physics::Add(Rigidbody* body) {
  body->world = this;
  bodies.push_back(body);
  dirty = true;
}

void Physics::Remove(Rigidbody* body) {
  if (InWorld(*body->body)) world->dynamics.removeRigidBody(body->body.get());
  RemoveChildren(*body->shape);
  for (BoxCollider* c : body->colliders) c->body = nullptr;
  body->colliders.clear();
  body->world = nullptr;
  bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
  dirty = true;  // its colliders become static ones
}

void Physics::Add(BoxCollider* collider) {
  collider->world = this;
  colliders.push_back(collider);
  dirty = true;
}

void Physics::Remove(BoxCollider* collider) {
  // The body's compound must not keep the shape: the collider may be freed before the next rebuild.
  if (Rigidbody* b = collider->body) {
    b->shape->removeChildShape(collider->shape.get());
    b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), collider), b->colliders.end());
    collider->body = nullptr;
  }
  if (collider->staticInWorld) world->dynamics.removeCollisionObject(collider->staticObject.get());
  collider->staticInWorld = false;
  collider->world = nullptr;
  colliders.erase(std::remove(colliders.begin(), colliders.end(), collider), colliders.end());
  dirty = true;
}

// ---- Building ----

Rigidbody* Physics::OwningBody(const BoxCollider& collider) const {
  for (GameObject* g = collider.gameObject(); g; g = g->parent())
    for (Rigidbody* r : g->GetComponents<Rigidbody>())
      if (r->world == this) return r;
  return nullptr;
}

void Physics::Rebuild() {
  dirty = false;
  for (Rigidbody* b : bodies) {
    RemoveChildren(*b->shape);
    for (BoxCollider* c : b->colliders) c->body = nullptr;
    b->colliders.clear();
  }
  for (BoxCollider* c : colliders) {
    const glm::vec3 half = c->HalfExtents();
    if (!c->shape || !Near(half, c->builtHalfExtents)) {
      if (c->staticInWorld) world->dynamics.removeCollisionObject(c->staticObject.get());
      c->staticInWorld = false;
      c->shape = std::make_unique<btBoxShape>(ToBullet(half));
      c->shape->setMargin(std::min(kMaxMargin, 0.5f * std::min({half.x, half.y, half.z})));
      c->builtHalfExtents = half;
      if (c->staticObject) c->staticObject->setCollisionShape(c->shape.get());
    }
    if (Rigidbody* owner = OwningBody(*c)) {
      if (c->staticInWorld) world->dynamics.removeCollisionObject(c->staticObject.get());
      c->staticInWorld = false;
      c->body = owner;
      owner->colliders.push_back(c);
      continue;
    }
    if (!c->staticObject) {
      c->staticObject = std::make_unique<btCollisionObject>();
      c->staticObject->setCollisionShape(c->shape.get());
      c->staticObject->setUserPointer(c);
      c->staticObject->setFriction(kFriction);
    }
    if (!c->staticInWorld) {
      // Placed properly by SyncTransforms, which follows every rebuild.
      c->staticObject->setWorldTransform(btTransform::getIdentity());
      world->dynamics.addCollisionObject(c->staticObject.get(), btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      c->staticInWorld = true;
    }
  }
  for (Rigidbody* b : bodies) BuildBody(*b);
}

void Physics::BuildBody(Rigidbody& b) {
  const Transform& t = b.transform();
  const glm::vec3 pos = t.position();
  const glm::quat inverse = glm::conjugate(t.rotation());

  // The centre of mass is the volume-weighted centroid of the boxes, as for a body of one density.
  glm::vec3 weighted(0.0f);
  float volume = 0;
  for (BoxCollider* c : b.colliders) {
    c->builtLocalPosition = inverse * (c->WorldCenter() - pos);
    c->builtLocalRotation = inverse * c->transform().rotation();
    const glm::vec3 h = c->builtHalfExtents;
    const float v = h.x * h.y * h.z;
    weighted += v * c->builtLocalPosition;
    volume += v;
  }
  b.centerOfMass = volume > 0 ? weighted / volume : glm::vec3(0.0f);
  for (BoxCollider* c : b.colliders)
    b.shape->addChildShape(ToBullet(c->builtLocalPosition - b.centerOfMass, c->builtLocalRotation),
                           c->shape.get());

  btRigidBody& body = *b.body;
  if (InWorld(body)) world->dynamics.removeRigidBody(&body);
  body.setFriction(kFriction);
  if (b.kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // A body without colliders still needs a finite inertia: that of a unit cube of its mass.
    btVector3 inertia(b.massValue / 6, b.massValue / 6, b.massValue / 6);
    if (!b.colliders.empty()) b.shape->calculateLocalInertia(b.massValue, inertia);
    body.setMassProps(b.massValue, inertia);
    body.forceActivationState(ACTIVE_TAG);
  }
  PlaceBody(b);
  if (b.colliders.empty()) {
    // A compound without children has an inverted bounding box, which Bullet takes for an overflow.
    body.setCollisionShape(&NoShape());
    world->dynamics.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, 0);
  } else {
    body.setCollisionShape(b.shape.get());
    world->dynamics.addRigidBody(&body);
  }
  body.activate(true);
}

void Physics::PlaceBody(Rigidbody& b) {
  const Transform& t = b.transform();
  const glm::quat rot = t.rotation();
  const btTransform pose = ToBullet(t.position() + rot * b.centerOfMass, rot);
  b.body->setWorldTransform(pose);
  // Kinematic bodies take their velocity from the move between steps; a placed body has not moved.
  b.body->setInterpolationWorldTransform(pose);
  b.body->updateInertiaTensor();
  b.writtenPosition = t.position();
  b.writtenRotation = rot;
}

void Physics::DetectChanges() {
  for (BoxCollider* c : colliders) {
    if (!Near(c->HalfExtents(), c->builtHalfExtents)) {
      dirty = true;
      return;
    }
    if (Rigidbody* b = c->body) {
      const Transform& t = b->transform();
      const glm::quat inverse = glm::conjugate(t.rotation());
      if (!Near(inverse * (c->WorldCenter() - t.position()), c->builtLocalPosition) ||
          !Near(inverse * c->transform().rotation(), c->builtLocalRotation)) {
        dirty = true;
        return;
      }
    }
  }
}

// ---- Stepping ----

void Physics::SyncTransforms() {
  if (!dirty) DetectChanges();
  if (dirty) Rebuild();
  for (BoxCollider* c : colliders)
    if (c->staticInWorld)
      c->staticObject->setWorldTransform(ToBullet(c->WorldCenter(), c->transform().rotation()));
  const btVector3 g = ToBullet(gravityValue);
  for (Rigidbody* b : bodies) {
    const Transform& t = b->transform();
    if (b->kinematic) {
      PlaceBody(*b);
    } else if (t.position() != b->writtenPosition || t.rotation() != b->writtenRotation) {
      PlaceBody(*b);  // game code moved it: teleport, keeping its velocity
      b->body->activate(true);
    }
    b->body->setGravity(b->gravityOn && !b->kinematic ? g : btVector3(0, 0, 0));
  }
  world->dynamics.updateAabbs();
}

void Physics::FixedStep(float dt) {
  SyncTransforms();
  // No sub-stepping: the engine already calls us once per fixed step of exactly dt.
  world->dynamics.stepSimulation(dt, 0);
  for (Rigidbody* b : bodies)
    if (!b->kinematic) WriteBack(*b);
}

void Physics::WriteBack(Rigidbody& b) {
  const btTransform& pose = b.body->getWorldTransform();
  const glm::quat rot = ToGlm(pose.getRotation());
  Transform& t = b.transform();
  t.SetRotation(rot);
  t.SetPosition(ToGlm(pose.getOrigin()) - rot * b.centerOfMass);
  // Compare later against what the transform gives back, not what was asked, to not see float noise
  // as a teleport.
  b.writtenPosition = t.position();
  b.writtenRotation = t.rotation();
}

// ---- Ray casts ----

namespace {

// Bullet's ray casters stop millimetres short of far surfaces and disagree about rays that start
// inside a shape. Every shape here is a box, so Bullet's broadphase only gathers the candidates and
// the hit itself is exact.
struct Candidates : btCollisionWorld::RayResultCallback {
  mutable std::vector<const btCollisionObject*> objects;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (RayResultCallback::needsCollision(proxy))
      objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }
};

// Where a ray (unit direction) enters a box, if it starts outside and enters within `reach`.
bool RayBox(const btTransform& box, const btVector3& half, const btVector3& origin,
            const btVector3& direction, float reach, float& distance, btVector3& normal) {
  const btVector3 o = box.invXform(origin);
  const btVector3 d = box.getBasis().transpose() * direction;
  float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-9f) {
      if (std::abs(o[axis]) > half[axis]) return false;
      continue;
    }
    float near = (-half[axis] - o[axis]) / d[axis], far = (half[axis] - o[axis]) / d[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = axis;
    }
    leave = std::min(leave, far);
  }
  if (enterAxis < 0 || enter < 0 || enter > leave || enter > reach) return false;
  btVector3 local(0, 0, 0);
  local[enterAxis] = d[enterAxis] > 0 ? -1 : 1;
  normal = box.getBasis() * local;
  distance = enter;
  return true;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit) {
  Physics& p = Get();
  p.SyncTransforms();
  const float length = glm::length(direction);
  if (!Finite(origin) || !Finite(direction) || !(length > 0) || !(maxDistance > 0)) return false;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBullet(origin);
  const btVector3 unit = ToBullet(direction / length);
  Candidates candidates;
  p.world->dynamics.rayTest(from, from + unit * reach, candidates);

  bool found = false;
  float best = reach;
  auto consider = [&](BoxCollider* c, Rigidbody* body, const btTransform& pose) {
    float distance;
    btVector3 normal;
    if (!RayBox(pose, c->shape->getHalfExtentsWithMargin(), from, unit, best, distance, normal)) return;
    found = true;
    best = distance;
    hit.point = ToGlm(from + unit * distance);
    hit.normal = ToGlm(normal);
    hit.distance = distance;
    hit.collider = c;
    hit.rigidbody = body;
  };
  for (const btCollisionObject* object : candidates.objects) {
    if (const btRigidBody* rigid = btRigidBody::upcast(object)) {
      Rigidbody* body = static_cast<Rigidbody*>(rigid->getUserPointer());
      const btCompoundShape& compound = *body->shape;
      for (BoxCollider* c : body->colliders)
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
          if (compound.getChildShape(i) == c->shape.get())
            consider(c, body, rigid->getWorldTransform() * compound.getChildTransform(i));
    } else {
      auto* c = static_cast<BoxCollider*>(object->getUserPointer());
      consider(c, nullptr, object->getWorldTransform());
    }
  }
  return found;
}

}  // namespace td
