#pragma once
// Street lights along both pavements, arms reaching over the barriers. At night their heads glow
// and each throws a warm pool of light onto the tarmac and the pavement, with a halo round the head.
#include "engine/render/render_settings.h"
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_materials.h"

namespace td {

// Spacing of the lights along the strip, and where the first one stands.
constexpr float kStreetLightSpacing = 30;
constexpr float kFirstStreetLightZ = -15;

void BuildStreetLights(const SceneryMaterials& materials, MeshBatch& batch);

// Where the lamp heads of those lights are, for the renderer to light the cars with: off when the
// intensity is 0 (by day).
RenderSettings::LampRows StreetLampRows(glm::vec4 color, float intensity, float reach);

}  // namespace td
