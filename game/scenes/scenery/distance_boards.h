#pragma once
// Yellow distance boards beside the strip every eighth of a mile, "1/8" to "1 MILE", facing the
// cars as they come.
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_materials.h"

namespace td::DistanceBoards {

// The faces of all boards in one texture, a row each.
Texture Faces();
void Build(const SceneryMaterials& materials, MeshBatch& batch);

}  // namespace td::DistanceBoards
