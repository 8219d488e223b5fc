#pragma once
namespace td {
class Scene;
struct SceneContext;
// Build index 0: the managers registry, the outside services' components and the start-up
// component live here.
void BuildStartupScene(const SceneContext& context, Scene& scene);
}  // namespace td
