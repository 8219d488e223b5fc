/*
 * Rings the city with seeded random blocks merged into one mesh, then has a follower shift that
 * ring under the main camera. Only x and z follow the eye; the height stays at the strip's
 * surface.
 */
#include "game/scenes/scenery/skyline.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/camera.h"
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_geometry.h"
#include "game/scenes/scenery/scenery_random.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {

void SkylineFollower::LateUpdate() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const glm::vec3 eye = camera->transform().position();
  transform().localPosition = {eye.x, strip_layout::kSurfaceY, eye.z};
}

GameObject* BuildSkyline(GameObject* parent, const SceneryMaterials& m, float radius) {
  SceneryRandom r(97);
  auto walls = std::make_shared<Mesh>();
  Mesh roofs;  // the tops are never seen from the street
  int building = 0;
  for (float angle = 0; angle < glm::two_pi<float>();) {
    const float width = r.Range(25, 70);
    const float depth = r.Range(25, 50);
    const float height = r.Value() < 0.2f ? r.Range(120, 240) : r.Range(40, 120);
    const float distance = radius + r.Range(-60, 60);
    const glm::vec3 at{std::sin(angle) * distance, 0, std::cos(angle) * distance};
    // Roof faces go into a mesh that is dropped on return.
    SceneryGeometry::Block(*walls, roofs, at, {width, height, depth}, 0, building++ % 61, 512);
    // Width over distance turns a length along the ring into an angle: 50 wide at 1000 away steps
    // 0.05 radians. `radius` must exceed 60 to keep the distance positive and the loop advancing.
    angle += (width * r.Range(0.6f, 1.1f)) / distance;
  }
  GameObject* skyline = CreateSolid("Skyline", walls, m.skyline, parent);
  skyline->AddComponent<SkylineFollower>();
  return skyline;
}

}  // namespace td
