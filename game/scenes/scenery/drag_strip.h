#pragma once
// The strip itself, as both sceneries share it: the tarmac with its lane lines and launch rubber,
// the start line under the start gantry with its light tree, a chequered line at each of the three
// finishes, concrete barriers, pavements, grandstands and the distance boards. The finish gantry
// and billboard move with the race length, so the race scene builds those (see finish_gantry.h).
#include "engine/core/game_object.h"
#include "game/scenes/scenery/mesh_batch.h"
#include "game/scenes/scenery/scenery_materials.h"

namespace td {

// Creates "DragStrip" under `parent` with "StartLine", "StartGantry", "FinishLine 250", "FinishLine
// 500" and "FinishLine 1000".
GameObject* BuildDragStrip(GameObject* parent, const SceneryMaterials& materials);
// The barriers, stands and boards along the strip, into `batch`.
void BatchDragStrip(const SceneryMaterials& materials, MeshBatch& batch);

// Creates the ground under `strip`: "Asphalt", "Pavement" and "Streets" (the city's ground round
// them). Build it after everything standing on it: the renderer draws in creation order, and ground
// drawn last is only shaded where nothing already hides it.
void BuildGround(GameObject* strip, const SceneryMaterials& materials);

}  // namespace td
