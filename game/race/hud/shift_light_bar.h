#pragma once
// The shift light where the eye is: a row of lamps at the top centre, above the car. As the needle
// nears the perfect-shift window the lamps light pair by pair from both ends towards the middle; in
// the window the whole row flashes and the lamps stand tall; past it they shrink to red dots. The
// position (how far the lit lamps reach) and the shape tell the state without the colours.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/shape.h"
#include "game/race/hud/shift_light.h"

namespace td {

class ShiftLightBar : public Component {
 public:
  Ref<ShiftLight> light;
  std::vector<Ref<Shape>> lamps;  // left to right, an even number
  float approachArc = 60;         // degrees of needle travel before the window the lamps count down
  glm::vec2 lampSize{44, 26};
  glm::vec4 offColor{1, 1, 1, 0.10f};
  glm::vec4 nearColor{1, 0.8f, 0.2f, 1};
  glm::vec4 goColor{0.22f, 0.85f, 0.35f, 1};
  glm::vec4 overColor{0.95f, 0.2f, 0.28f, 1};

  // How many lamps are lit now (from both ends), and whether the row flashes.
  int LitLamps() const;

  // Every frame, after the needle moved (on real time, as the dial's own light).
  void LateUpdate() override;

 private:
  float clock = 0;
};

}  // namespace td
