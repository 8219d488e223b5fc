#pragma once
namespace td {
class Scene;
// Every car of the catalogue built from its profile and painted, side by side under a sky, for
// looking at the models (`tarmacdash showroom --screenshot FILE`).
void BuildShowroomScene(Scene& scene);
}  // namespace td
