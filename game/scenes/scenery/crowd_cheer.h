#pragma once
// The stands cheer: the crowd's map swaps between its two poses (arms up, arms half down) a few times
// a second. Only a texture binding changes, so it costs nothing the stands did not already cost.
#include <array>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace td {

class CrowdCheer : public Component {
 public:
  MaterialPtr crowd;
  std::array<Texture, 2> poses;
  float secondsPerPose = 0.35f;

  void Update() override;

 private:
  float clock = 0;
  int shown = 0;
};

}  // namespace td
