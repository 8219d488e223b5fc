#pragma once
// The sun: a directional light shining along its object's forward (+z) axis. The renderer uses the
// scene's chosen sun (RenderSettings::sun) or else the first enabled light.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace td {

class Light : public Component {
 public:
  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};  // sRGB
  float intensity = 1.0f;

  // The direction the light travels (world space).
  glm::vec3 direction() const { return transform().forward(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace td
