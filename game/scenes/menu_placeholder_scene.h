#pragma once
namespace td {
class Scene;
struct SceneContext;
// Build index 1 until the menus exist: the last race's result and times, with buttons to race the
// same race again or to quit. It also holds the race flow's scene changes ("StartRace" loads the
// race scene, "EndRace" comes back here).
void BuildMenuPlaceholderScene(Scene& scene, const SceneContext& context);
}  // namespace td
