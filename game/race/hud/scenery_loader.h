#pragma once
// Picks the day or night city for the race, sets the fog and the sky to match, and loads the
// scenery scene beside the race scene; leaving the race unloads it again.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/game_object.h"

namespace td {

class SceneryLoader : public Component {
 public:
  static constexpr const char* kNightScene = "Drag_Race__Night_racing";
  static constexpr const char* kDayScene = "Drag_Race_City";

  // The scenery scene it loaded; empty before Start.
  std::string loadedScene;

  // Once, before the first frame of the race scene.
  void Start() override;
  // When the race scene is left.
  void OnDestroy() override;

  // Night for 1, day for 0, a fair coin for 2 (the current race's scenery choice).
  static bool ChooseNight(int enviroType);
  // The opaque fog colour of the night ("3C393F") or the day ("B0A99B").
  static glm::vec4 FogColor(bool night);
};

}  // namespace td
