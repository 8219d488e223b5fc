#include "game/scenes/scenery/scenery_scenes.h"

#include <algorithm>
#include <memory>
#include <vector>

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

// The batched city of one mood (barriers, stands, boards, blocks, street lights), built the first
// time that mood is loaded and kept for the process: its meshes never change, and building them was
// most of a race's set-up. Each scenery draws them with materials of its own (the stands' cheer
// swaps its crowd material's map), slot for slot with the ones they were built with.
struct BatchedCity {
  std::vector<MaterialPtr> builtWith;
  MeshBatch batch{strip_layout::kCityFromZ, strip_layout::kCityToZ, kStretchLength};
};

BatchedCity& CityOf(const SceneryMaterials& materials) {
  static std::unique_ptr<BatchedCity> cities[2];
  std::unique_ptr<BatchedCity>& city = cities[materials.night ? 1 : 0];
  if (!city) {
    city = std::make_unique<BatchedCity>();
    city->builtWith = materials.All();
    BatchDragStrip(materials, city->batch);
    BuildCityBlocks(materials, city->batch);
    BuildStreetLights(materials, city->batch);
  }
  return *city;
}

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

  GameObject* strip = BuildDragStrip(root, materials);
  BatchedCity& city = CityOf(materials);
  const std::vector<MaterialPtr> drawWith = materials.All();
  GameObject* stretches = GameObject::Create("Stretches", root);
  city.batch.Emit(stretches, *root->AddComponent<SceneryCuller>(), [&](const MaterialPtr& builtWith) {
    const auto slot = std::find(city.builtWith.begin(), city.builtWith.end(), builtWith) - city.builtWith.begin();
    return drawWith[static_cast<size_t>(slot)];
  });
  BuildSkyline(root, materials, kSkylineRadius);
  BuildGround(strip, materials);

  // Loaded alone (previews, tests) the scenery is the active scene and lights itself.
  RenderSettings& own = RenderSettings::Of(scene);
  SceneryLighting::Apply(own, look, sun);
  own.fogColor = look.fogColor;
  own.skybox = ScenerySky(night);
}

}  // namespace td
