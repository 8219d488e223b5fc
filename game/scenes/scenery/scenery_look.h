#pragma once
// The two moods of the city: a warm hazy afternoon and a purple-grey night. The race scene's scenery
// loader sets the fog colour and the sky itself ("B0A99B" and "3C393F", with ScenerySky); the
// scenery brings the rest of its light (see SceneryLighting).
#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace td {

struct SceneryLook {
  bool night = false;
  glm::vec4 fogColor{1.0f};  // sRGB, opaque
  float fogStartDistance = 0;
  float fogEndDistance = 0;
  glm::vec4 ambientSkyColor{1.0f};
  glm::vec4 ambientGroundColor{1.0f};
  float ambientIntensity = 1;
  glm::vec4 sunColor{1.0f};
  float sunIntensity = 1;
  glm::vec3 sunEulerAngles{0.0f};  // the light's object; it shines along its forward axis
  glm::vec4 skyTopColor{1.0f}, skyHorizonColor{1.0f}, skyGroundColor{1.0f};
  float sunSize = 1;
  float horizonFog = 0;
  // The street lamps' light on the cars (0: unlit, by day), and the paint's own light in the dark.
  glm::vec4 lampColor{1.0f};
  float lampIntensity = 0;
  float lampReach = 0;
  glm::vec4 paintAmbientColor{0, 0, 0, 1};

  static SceneryLook Day();
  static SceneryLook Night();
  static SceneryLook For(bool night) { return night ? Night() : Day(); }
};

// A "Sky" material of that mood: the race scene's scenery loader takes these as its day and night
// skyboxes.
MaterialPtr ScenerySky(bool night);

}  // namespace td
