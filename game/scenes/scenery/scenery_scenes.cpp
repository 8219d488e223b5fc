#include "game/scenes/scenery/scenery_scenes.h"

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/scenes/scenery/city_blocks.h"
#include "game/scenes/scenery/crowd_cheer.h"
#include "game/scenes/scenery/drag_strip.h"
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_culler.h"
#include "game/scenes/scenery/scenery_lighting.h"
#include "game/scenes/scenery/scenery_materials.h"
#include "game/scenes/scenery/scenery_textures.h"
#include "game/scenes/scenery/skyline.h"
#include "game/scenes/scenery/street_lights.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {
namespace {

// Long enough to keep the draw calls few, short enough that little is drawn past the fog.
constexpr float kStretchLength = 150;
constexpr float kSkylineRadius = 900;

}  // namespace

void BuildScenery(Scene& scene, bool night) {
  const SceneryLook look = SceneryLook::For(night);
  const SceneryMaterials materials(look);

  GameObject* root = GameObject::Create(night ? "NightScenery" : "DayScenery");
  GameObject* sunObject = GameObject::Create(night ? "Moon" : "Sun", root);
  sunObject->transform.SetLocalEulerAngles(look.sunEulerAngles);
  Light* sun = sunObject->AddComponent<Light>();
  sun->color = look.sunColor;
  sun->intensity = look.sunIntensity;
  auto* cheer = root->AddComponent<CrowdCheer>();
  cheer->crowd = materials.crowd;
  cheer->poses = {SceneryTextures::Crowd().map, SceneryTextures::CrowdCheering().map};
  auto* lighting = root->AddComponent<SceneryLighting>();
  lighting->look = look;
  lighting->sun = sun;

  MeshBatch batch(strip_layout::kCityFromZ, strip_layout::kCityToZ, kStretchLength);
  GameObject* strip = BuildDragStrip(root, materials, batch);
  BuildCityBlocks(materials, batch);
  BuildStreetLights(materials, batch);
  GameObject* stretches = GameObject::Create("Stretches", root);
  batch.Emit(stretches, *root->AddComponent<SceneryCuller>());
  BuildSkyline(root, materials, kSkylineRadius);
  BuildGround(strip, materials);

  // Loaded alone (previews, tests) the scenery is the active scene and lights itself.
  RenderSettings& own = RenderSettings::Of(scene);
  SceneryLighting::Apply(own, look, sun);
  own.fogColor = look.fogColor;
  own.skybox = ScenerySky(night);
}

}  // namespace td
