#pragma once
// The hangar behind the menus: its set (floor, walls, lights, the turntable), the car spot and the
// orbiting camera. The menu scene loads the "Hangar" scene beside itself; the screens over it reach
// it through Instance() and put a car on the spot through the Garage (garage.h).
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/orbit_camera.h"

namespace td {

class HangarManager : public Component {
 public:
  // The car spot in the hangar, and where the market's offer details show a car with the set hidden.
  static constexpr glm::vec3 kHangarSpot{0, 0, 6.05f};
  static constexpr glm::vec3 kShowroomSpot{-1.4f, -1.77f, 2.35f};

  Ref<GameObject> hangar;  // the set: hidden while a screen shows the car on its own
  Ref<GameObject> garage;  // the car spot
  Ref<OrbitCamera> hangarCamera;

  // The live hangar, searched for on first use and again once the cached one was destroyed.
  static HangarManager* Instance();

  // The car spot at the hangar's place (and the set shown), or at the showroom place.
  void SetGaragePostion(bool isHangar);

  // Once, before the first frame: the menus are lit by the hangar's sky, sun and ambient light.
  void Start() override;
};

}  // namespace td
