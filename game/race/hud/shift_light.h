#pragma once
// Makes the tachometer readable at a glance: while the needle sweeps over the green zone the band
// and a halo round the dial light up green (release now), and past the zone, up to the end of the
// dial, the halo turns red (the nose is about to lift). Reads the needle and the band as the
// tachometer left them each frame.
#include "engine/core/game_object.h"
#include "engine/ui/shape.h"
#include "game/race/hud/tachometer.h"

namespace td {

class ShiftLight : public Component {
 public:
  Ref<Tachometer> tachometer;
  Ref<Shape> halo;  // a soft ring round the dial
  glm::vec4 goColor{0.22f, 0.85f, 0.35f, 1};
  glm::vec4 overColor{0.95f, 0.2f, 0.28f, 1};

  enum class Zone { Below, Inside, Past };
  // Where the needle is against the green zone now (Below when the zone is hidden).
  Zone Current() const;
  // How near the needle is to the zone, 0 (`arc` degrees or more before it, or no zone) to 1 (at
  // it); 1 inside and past it.
  float Approach(float arc) const;

  // Every frame, after the physics steps moved the needle.
  void LateUpdate() override;

 private:
  float pulse = 0;
};

}  // namespace td
