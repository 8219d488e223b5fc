/*
 * Plays vibration patterns as timed pulses and sends them through a replaceable motor function.
 * PlayPattern copies a pattern and starts its first pulse through BeginFrame, which sends the
 * later pulses as they fall due. Both these and the single buzzes pass through Rumble, where the
 * enabled switch is checked, so a pattern started while disabled runs through silently.
 */
#include "engine/feedback/haptics.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"

namespace td {

namespace {
const std::map<std::string, std::vector<Haptics::Pulse>>& Patterns() {
  // Modelled on the usual phone presets: impacts are one pulse of rising weight, the notifications
  // two or three with a shape of their own.
  static const std::map<std::string, std::vector<Haptics::Pulse>> patterns = {
      {"selection", {{0.0f, 0.35f, 20, 0}}},
      {"light", {{0.15f, 0.45f, 35, 0}}},
      {"medium", {{0.45f, 0.6f, 50, 0}}},
      {"heavy", {{0.9f, 0.8f, 70, 0}}},
      {"success", {{0.2f, 0.5f, 40, 70}, {0.5f, 0.9f, 60, 0}}},
      {"warning", {{0.6f, 0.6f, 60, 90}, {0.3f, 0.4f, 50, 0}}},
      {"failure", {{0.7f, 0.7f, 60, 50}, {0.7f, 0.7f, 60, 50}, {1.0f, 1.0f, 160, 0}}},
  };
  return patterns;
}
}  // namespace

Haptics::Haptics() : output([](float low, float high, int ms) { return Gamepads::Get().Rumble(low, high, ms); }) {}

Haptics& Haptics::Get() {
  Engine& e = Engine::Current();
  if (Haptics* h = e.GetSystem<Haptics>()) return *h;
  return *e.AddSystem(std::make_unique<Haptics>());
}

void Haptics::Vibrate() { Rumble(0.8f, 0.8f, 400); }

void Haptics::VibrateShort() { Rumble(0.3f, 0.6f, 30); }

bool Haptics::PlayPattern(const std::string& name) {
  auto it = Patterns().find(name);
  if (it == Patterns().end()) {
    Log::Warning("Haptic pattern \"" + name + "\" not found");
    return false;
  }
  pattern = it->second;
  next = 0;
  ++serial;
  nextAt = Time::realtimeSinceStartupAsDouble();
  BeginFrame();  // the first pulse at once, not a frame late
  return true;
}

void Haptics::Stop() {
  // Asked before the clear, because playingPattern() looks at the vector itself.
  const bool wasPlaying = playingPattern();
  pattern.clear();
  if (wasPlaying) Rumble(0, 0, 0);
}

void Haptics::SetEnabled(bool value) {
  // Stop comes first: once isEnabled is false, Rumble would drop the call that stills the motors.
  if (!value) Stop();
  isEnabled = value;
}

void Haptics::BeginFrame() {
  const double now = Time::realtimeSinceStartupAsDouble();
  while (next < pattern.size() && now >= nextAt) {
    const Pulse& p = pattern[next++];
    Rumble(p.low, p.high, p.milliseconds);
    // Counted from the planned time, not from now, so slow frames do not stretch the pattern: the
    // pulses of "failure" are due 0, 110 and 220 ms after the start.
    nextAt += (p.milliseconds + p.pauseAfter) / 1000.0;
  }
  if (next == pattern.size()) pattern.clear();
}

void Haptics::Rumble(float low, float high, int milliseconds) {
  if (!isEnabled) return;
  if (output(low, high, milliseconds)) {
    // Lets a later loss of the gamepad be logged once more.
    missingReported = false;
  } else if (!missingReported) {
    Log::Info("No gamepad to vibrate: vibration skipped");
    missingReported = true;
  }
}

}  // namespace td
