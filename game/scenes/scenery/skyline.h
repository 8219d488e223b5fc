#pragma once
// The skyline: a ring of tall silhouettes far beyond the fog, drawn at a fixed haze so the city
// seems to go on for miles, with lit windows at night. It keeps centred on the main camera, as far
// away things do.
#include "engine/core/game_object.h"
#include "game/scenes/scenery/scenery_materials.h"

namespace td {

class SkylineFollower : public Component {
 public:
  // Every frame, after the camera rig placed the camera.
  void LateUpdate() override;
  int executionOrder() const override { return 10001; }
};

// Creates "Skyline" under `parent`, `radius` from its centre.
GameObject* BuildSkyline(GameObject* parent, const SceneryMaterials& materials, float radius);

}  // namespace td
