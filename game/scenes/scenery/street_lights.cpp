/*
 * Places lamp posts in pairs along the city and describes the same rows of heads to the renderer.
 * Both functions start from one first position and step by one spacing down to the city's far end,
 * so the drawn heads and the light they cast line up. A change to the post, arm or spacing has to
 * reach both.
 */
#include "game/scenes/scenery/street_lights.h"

#include <cmath>

#include "game/scenes/scenery/scenery_geometry.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {

namespace {

constexpr float kHeight = 8.5f, kArm = 2.6f;  // the post, and the arm reaching over the barrier
constexpr float kGround = strip_layout::kSurfaceY + 0.12f;

// Steps back from the reference light in whole spacings to the last one inside the city's near
// end: floor(275 / 30) = 9, so -15 + 270 = 255.
float FirstLightZ() {
  using namespace strip_layout;
  return kFirstStreetLightZ + kStreetLightSpacing * std::floor((kCityFromZ - kFirstStreetLightZ) / kStreetLightSpacing);
}

}  // namespace

RenderSettings::LampRows StreetLampRows(glm::vec4 color, float intensity, float reach) {
  RenderSettings::LampRows rows;
  rows.intensity = intensity;
  rows.color = color;
  rows.x = strip_layout::kLampX - kArm;
  rows.height = kGround + kHeight - 0.3f;
  rows.firstZ = FirstLightZ();
  rows.spacing = kStreetLightSpacing;
  // Follows the same bound as the building loop: from 255, 65 steps end at -1695, as -1725 would
  // pass -1700.
  float last = rows.firstZ;
  while (last - kStreetLightSpacing > strip_layout::kCityToZ) last -= kStreetLightSpacing;
  rows.lastZ = last;
  rows.reach = reach;
  return rows;
}

void BuildStreetLights(const SceneryMaterials& m, MeshBatch& batch) {
  using namespace strip_layout;
  namespace geo = SceneryGeometry;
  constexpr float height = kHeight, reach = kArm;
  const float ground = kGround;
  for (float at = FirstLightZ(); at > kCityToZ; at -= kStreetLightSpacing) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * kLampX;
      if (InFinishClearing(x, at)) continue;
      // The arm points towards the strip on either side: x = 8.2 gives 5.6, and -8.2 gives -5.6.
      const float headX = x - side * reach;
      geo::Box(batch.At(m.steel, at), {x, ground, at}, {0.22f, height, 0.22f});
      geo::Box(batch.At(m.steel, at), {x - side * reach * 0.5f, ground + height - 0.1f, at}, {reach, 0.12f, 0.14f});
      geo::Box(batch.At(m.darkSteel, at), {headX, ground + height - 0.25f, at}, {0.9f, 0.2f, 0.42f});
      geo::Box(batch.At(m.lampHead, at), {headX, ground + height - 0.3f, at}, {0.8f, 0.06f, 0.34f});
      // Without a pool material the light gets neither pools nor halo, just the solid parts.
      if (!m.lampPool) continue;
      // The pool spreads over the near lane and the pavement beneath, brightest under the head.
      geo::FloorCard(batch.At(m.lampPool, at), {headX, kSurfaceY + 0.04f, at}, {9.0f, 11.0f});
      geo::FloorCard(batch.At(m.lampPool, at), {x + side * 2.0f, ground + 0.04f, at}, {5.0f, 8.0f});
      Mesh& halo = batch.At(m.lampHalo, at);
      geo::Card(halo, {headX, ground + height - 0.45f, at}, {2.6f, 2.0f});
      geo::Sign(halo, {headX, ground + height - 0.45f, at}, {1, 0, 0}, {2.6f, 2.0f});
    }
  }
}

}  // namespace td
