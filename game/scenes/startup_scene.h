#pragma once
namespace td {
class GameApp;
class Scene;
// Build index 0: the managers registry and the start-up component live here.
void BuildStartupScene(GameApp& app, Scene& scene);
}  // namespace td
