#pragma once
namespace td {
class Scene;
// "Hangar": the place the menus stand in. A dark hangar with a glossy floor, light strips along its
// walls, a lit turntable under the car and an orbiting camera; the Garage on the spot shows the car
// selected in the garage menus. The menu scene loads it beside itself.
void BuildHangarScene(Scene& scene);
}  // namespace td
