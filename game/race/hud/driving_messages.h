#pragma once
// The message line's words and colours for the moments the player's car reports.
#include <glm/glm.hpp>

#include "game/race/driving_event.h"

namespace td {

struct HudMessage {
  const char* text;
  glm::vec4 color;
};

HudMessage DrivingMessage(DrivingEvent event);

}  // namespace td
