#pragma once
// The player's vibration: a phone would buzz; here a connected gamepad rumbles. Calls are fire and
// forget; without a gamepad they do nothing, which a --verbose run reports once. A named pattern is
// a few pulses played over real time (a paused game still finishes it), advanced once a frame.
//
// Named patterns: "selection", "light", "medium", "heavy", "success", "warning", "failure".
// The settings' vibration switch reaches every call through SetEnabled.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace td {

class Haptics final : public EngineSystem {
 public:
  // One pulse of a pattern: motor strengths 0..1 (low: the heavy motor, high: the light one).
  struct Pulse {
    float low;
    float high;
    int milliseconds;
    int pauseAfter;  // milliseconds of stillness before the next pulse
  };
  // Where a rumble goes; true when a motor turned. The default is every connected gamepad.
  using Motor = std::function<bool(float low, float high, int milliseconds)>;

  Haptics();
  // The current engine's haptics (created on first use).
  static Haptics& Get();

  // The device's ordinary buzz, 0.4 s (repeated calls keep it going).
  void Vibrate();
  // A short tick, 30 ms, for vibrating every frame.
  void VibrateShort();
  // Starts a named pattern, replacing one that is playing. An unknown name writes a warning and
  // returns false.
  bool PlayPattern(const std::string& name);
  // Ends the pattern and stills the motors.
  void Stop();
  bool playingPattern() const { return !pattern.empty(); }
  // Counts the patterns started, so a player can tell whether the pattern playing is still its own.
  unsigned long patternSerial() const { return serial; }

  void SetEnabled(bool enabled);
  bool enabled() const { return isEnabled; }
  void SetMotor(Motor motor) { output = std::move(motor); }

  // Once a frame: starts the pattern's next pulse when its time has come.
  void BeginFrame() override;

 private:
  void Rumble(float low, float high, int milliseconds);

  Motor output;
  bool isEnabled = true;
  bool missingReported = false;
  std::vector<Pulse> pattern;
  size_t next = 0;
  unsigned long serial = 0;
  double nextAt = 0;
};

}  // namespace td
