#pragma once
// A soft dark patch on the ground under an object (a car), standing in for a real shadow. It follows
// the object's position and heading but stays flat, so a car lifting its nose keeps its shadow on
// the road.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace td {

class FakeShadow : public Component {
 public:
  glm::vec2 size{2.2f, 4.8f};        // metres across (x) and along (z)
  float softness = 0.45f;            // metres of fade at the rim
  float opacity = 0.65f;
  glm::vec3 offset{0.0f, 0.02f, 0};  // from the object's origin, in its heading frame

  // The flat world matrix of the unit quad the shadow is drawn on.
  glm::mat4 GroundMatrix() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace td
