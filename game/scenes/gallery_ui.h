#pragma once
// The widget half of the look gallery (`tarmacdash --gallery`): one screen with every UI widget in
// the game's style, a popup over the dimmed background and a view caught in its transition.
namespace td {
class Scene;
void BuildGalleryUi(Scene& scene);
}  // namespace td
