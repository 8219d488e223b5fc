#pragma once
namespace td {
class Scene;
struct SceneContext;
// A sheet of car thumbnails, every car of the catalogue in its first paint and in a second one, as
// the thumbnail rig renders them for the menus (`tarmacdash car-pictures --screenshot FILE`).
void BuildCarPicturesScene(Scene& scene, const SceneContext& context);
}  // namespace td
