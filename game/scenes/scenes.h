#pragma once
// Registers every scene of the game with its build index and builder.
#include "game/scenes/scene_context.h"

namespace td {
class SceneManager;
void RegisterScenes(SceneManager& scenes, const SceneContext& context);
}  // namespace td
