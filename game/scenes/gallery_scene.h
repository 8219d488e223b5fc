#pragma once
// "Gallery" (tarmacdash --gallery): the screen where the look is reviewed. A metallic car drives down
// a foggy strip under a sky, with a soft shadow, nitro flames and light trails, seen by a follow
// camera; the UI half lays every widget over it.
namespace td {
class Scene;
void BuildGalleryScene(Scene& scene);
}  // namespace td
