#pragma once
// The city along the strip: a front row of buildings of mixed heights, styles and colours facing the
// pavement, with cross streets, rooftops (parapets, plant, water tanks, masts with beacons, roof
// signs), shop signs and neon blades that glow at night and trees; a taller second row and scattered
// towers behind it. Everything goes into the batch; the same seed gives the same city.
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_materials.h"

namespace td {

void BuildCityBlocks(const SceneryMaterials& materials, MeshBatch& batch);

}  // namespace td
