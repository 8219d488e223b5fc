#pragma once
// Picks the day or night city for the race, sets the fog and the sky to match, and loads the
// scenery scene beside the race scene; leaving the race unloads it again.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/race/race_data.h"

namespace td {

class SceneryLoader : public Component {
 public:
  // The scenery scene it loaded; empty before Start.
  std::string loadedScene;
  // Sky materials; without one the camera shows the fog colour behind the city.
  MaterialPtr daySkybox;
  MaterialPtr nightSkybox;

  // Once, before the first frame of the race scene.
  void Start() override;
  // When the race scene is left.
  void OnDestroy() override;

  // Night for CityNight, a fair coin for Random.
  static bool ChooseNight(RaceData::EnviroType enviroType);
  // The opaque fog colour of the night ("3C393F") or the day ("B0A99B").
  static glm::vec4 FogColor(bool night);
};

}  // namespace td
