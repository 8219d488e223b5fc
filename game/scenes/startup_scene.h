#pragma once
namespace td {
class ManagerAssets;
class Scene;
// Build index 0: the managers registry and the start-up component live here.
void BuildStartupScene(ManagerAssets& managers, Scene& scene);
}  // namespace td
