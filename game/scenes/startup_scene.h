#pragma once
namespace td {
class ManagerAssets;
class Scene;
// Build index 0: the managers registry, the start-up component and the loading circle it spins
// while the menus load.
void BuildStartupScene(ManagerAssets& managers, Scene& scene);
}  // namespace td
