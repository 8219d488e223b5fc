#pragma once
// The message line's words and colours. Every message the race shows is coloured by what it means,
// from the UI theme, and stands on the same dark plate (LabelBackdrop), so the colours read on any sky.
#include <glm/glm.hpp>

#include "game/race/driving_event.h"

namespace td {

enum class MessageTone {
  Hint,     // a hint while driving ("Shift now!")
  Good,     // the best outcome ("Perfect Shift", a perfect start)
  Fair,     // good, not the best (a good start)
  Warning,  // the early-press warning: one more and the race is lost
  Bad,      // a mistake ("Bad Shift", a false start, a slow start)
};

glm::vec4 ToneColor(MessageTone tone);

struct HudMessage {
  const char* text;
  glm::vec4 color;
};

HudMessage DrivingMessage(DrivingEvent event);

}  // namespace td
