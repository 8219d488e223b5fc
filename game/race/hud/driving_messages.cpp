/*
 * Pairs driving events with fixed words and a colour chosen by meaning. DrivingMessage takes its
 * colours from ToneColor, which reads the UI theme on every call, so no colour is stored here.
 */
#include "game/race/hud/driving_messages.h"

#include "engine/ui/ui_theme.h"

namespace td {

glm::vec4 ToneColor(MessageTone tone) {
  const ui::Theme& theme = ui::theme();
  switch (tone) {
    case MessageTone::Hint: return theme.text;
    case MessageTone::Good: return theme.go;
    // Between the best and plain white: clearly a green, clearly not the perfect one.
    case MessageTone::Fair: return glm::mix(theme.go, theme.text, 0.5f);
    case MessageTone::Warning: return theme.gold;
    case MessageTone::Bad: return theme.stop;
  }
  return theme.text;
}

HudMessage DrivingMessage(DrivingEvent event) {
  switch (event) {
    case DrivingEvent::GetReady: return {"Get ready", ToneColor(MessageTone::Hint)};
    case DrivingEvent::ShiftNow: return {"Shift now!", ToneColor(MessageTone::Hint)};
    case DrivingEvent::PerfectShift: return {"Perfect Shift", ToneColor(MessageTone::Good)};
    case DrivingEvent::BadShift: return {"Bad Shift", ToneColor(MessageTone::Bad)};
    case DrivingEvent::ShiftTooEarly: return {"Too early!", ToneColor(MessageTone::Bad)};
  }
  // The text is empty rather than null because ShowDrivingEvent turns it into a std::string, which
  // must not be built from null.
  return {"", ToneColor(MessageTone::Hint)};
}

}  // namespace td
