#include "game/race/hud/driving_messages.h"

namespace td {

namespace {
// The hints are quieter than the verdicts.
constexpr glm::vec4 kHint{1, 1, 1, 0.7f};
constexpr glm::vec4 kGood{0, 1, 0, 1};
constexpr glm::vec4 kBad{1, 0, 0, 1};
}  // namespace

HudMessage DrivingMessage(DrivingEvent event) {
  switch (event) {
    case DrivingEvent::GetReady: return {"Get ready", kHint};
    case DrivingEvent::ShiftNow: return {"Shift now!", kHint};
    case DrivingEvent::PerfectShift: return {"Perfect Shift", kGood};
    case DrivingEvent::BadShift: return {"Bad Shift", kBad};
    case DrivingEvent::ShiftTooEarly: return {"Too early!", kBad};
  }
  return {"", kHint};
}

}  // namespace td
