#pragma once
// Game controllers through SDL. The platform layer calls Open() once it runs with a window (never
// headless) and hands every SDL event to ForwardSdlEvent (sdl_input.h), which passes controller
// events here. Buttons of every connected controller count as one gamepad: a button is held while
// any controller holds it. Pulled triggers count as buttons.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <map>

#include "engine/input/input.h"

namespace td {

class Gamepads : public EngineSystem {
 public:
  ~Gamepads() override;

  // The gamepads of the current engine (created on first use).
  static Gamepads& Get();

  // Starts SDL's game-controller subsystem; SDL then reports the controllers already plugged in as
  // added. False (with a warning) when SDL cannot.
  bool Open();

  // Controller added, removed, button and trigger events; others are ignored. Returns whether the
  // event was one of these.
  bool Handle(const SDL_Event& e);

  // Rumbles every connected controller that can; strengths 0..1. False when none did (no
  // controller, or none with a motor), which callers treat as "no vibration on this device".
  bool Rumble(float low, float high, int milliseconds);

  int connectedCount() const { return static_cast<int>(controllers.size()); }

 private:
  using Held = std::array<bool, static_cast<int>(GamepadButton::Count)>;
  void Set(SDL_JoystickID pad, GamepadButton b, bool pressed);
  bool HeldByAny(GamepadButton b) const;

  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  std::map<SDL_JoystickID, Held> held;
  bool opened = false;
};

}  // namespace td
