/*
 * Builds the ground and box objects of the physics tests, placing each by its top or bottom face
 * rather than its middle.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace td::test {

BoxCollider* PhysicsFixture::Ground(float top, glm::vec3 center, glm::vec3 size) {
  GameObject* g = GameObject::Create("Ground");
  // The collider is centred on its object, so a top of 2 with a height of 3 puts the object at
  // 0.5. center.y is not used.
  g->transform.SetPosition({center.x, top - size.y / 2, center.z});
  auto* c = g->AddComponent<BoxCollider>();
  c->size = size;
  return c;
}

Rigidbody* PhysicsFixture::Box(glm::vec3 position, glm::vec3 size) {
  GameObject* g = GameObject::Create("Box");
  g->transform.SetPosition(position);
  auto* body = g->AddComponent<Rigidbody>();
  auto* c = GameObject::Create("Collider", g)->AddComponent<BoxCollider>();
  c->size = size;
  c->center = {0, size.y / 2, 0};
  return body;
}

}  // namespace td::test
