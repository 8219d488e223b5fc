#pragma once
#include "game/scenes/scene_context.h"

namespace td {
class Scene;
// Build index 1, the menus: the backdrop, the views of the navigation graph "MainMenu" (main menu,
// mode selection, the modes' own views, the top bar over them) and the graph itself, which also
// holds the race flow's scene changes ("StartRace" loads "Gameplay", "EndRace" comes back here).
void BuildMenuScene(Scene& scene, const SceneContext& context);
}  // namespace td
