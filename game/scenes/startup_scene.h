#pragma once
namespace td {
class Scene;
struct SceneContext;
// Build index 0: the managers registry, the outside services' components, the start-up component
// and the loading circle it spins while the menus load.
void BuildStartupScene(const SceneContext& context, Scene& scene);
}  // namespace td
