#pragma once
// What the player's car has to say about its driving, for the message line. The car only names the
// moment; the HUD decides the words and colours (hud/driving_messages.h).
namespace td {

enum class DrivingEvent {
  GetReady,       // the needle nears the shift window
  ShiftNow,       // the needle entered the perfect-shift window
  PerfectShift,   // released in the window
  BadShift,       // released far too late
  ShiftTooEarly,  // released before the car could shift
};

}  // namespace td
