/*
 * Turns SDL controller events into button and axis calls on Input, and sends rumbles back to the
 * controllers. Open controllers and their held buttons are kept in two maps keyed by SDL's
 * joystick instance id. Buttons and triggers go through Set, which merges the pads and tells Input
 * only when the combined state changes. Sticks skip that table and write their axis directly.
 */
#include "engine/input/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace td {
namespace {

// Hysteresis keeps a trigger resting near half-way from chattering between pressed and released.
constexpr Sint16 kTriggerPress = 16384;
// About 30% of the trigger's travel of 32767, against 50% to press; a reading of 12000 lies
// between the two and leaves the state as it was.
constexpr Sint16 kTriggerRelease = 9830;
// A stick at rest is seldom exactly centred: within this share of its travel it reads 0.
constexpr float kStickDeadZone = 0.2f;

std::optional<GamepadAxis> AxisOf(Uint8 sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    default:
      return std::nullopt;
  }
}

// -1..1 past the dead zone, rescaled so that the value starts from 0 at its edge.
float StickValue(Sint16 raw) {
  // The raw range reaches -32768, which would divide to slightly less than -1.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float magnitude = std::abs(v);
  if (magnitude <= kStickDeadZone) return 0;
  // Full deflection still gives 1 after the dead zone is taken out: a raw share of 0.6 becomes
  // (0.6 - 0.2) / 0.8 = 0.5. copysign puts the direction back.
  return std::copysign((magnitude - kStickDeadZone) / (1 - kStickDeadZone), v);
}

std::optional<GamepadButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

}  // namespace

Gamepads::~Gamepads() {
  // Controllers are closed while the subsystem that owns them still runs.
  for (auto& [id, controller] : controllers)
    if (controller) SDL_GameControllerClose(controller);
  if (opened) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Gamepads& Gamepads::Get() {
  Engine& e = Engine::Current();
  if (Gamepads* g = e.GetSystem<Gamepads>()) return *g;
  return *e.AddSystem(std::make_unique<Gamepads>());
}

bool Gamepads::Open() {
  // SDL counts initialisations and the destructor quits once, so a second call must not initialise
  // again.
  if (opened) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("Gamepads unavailable: ") + SDL_GetError());
    return false;
  }
  opened = true;
  return true;
}

bool Gamepads::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In an added event, which is a device index; in the removed event below it is the instance
      // id. The maps need the instance id, so it is looked up from the opened controller.
      SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
      if (!c) {
        Log::Warning(std::string("Gamepad could not be opened: ") + SDL_GetError());
        return true;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      if (controllers.count(id)) {
        // Opening an open controller again raises SDL's reference count, and this close takes it
        // back; the first handle stays valid.
        SDL_GameControllerClose(c);  // already open: SDL reports the same pad again after Open()
        return true;
      }
      controllers[id] = c;
      const char* name = SDL_GameControllerName(c);
      Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const SDL_JoystickID id = e.cdevice.which;
      // Releases go through Set before the entry is erased, so Input hears of buttons that only
      // this pad held. Erasing first would lose them, and Set would create the entry anew.
      for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        Set(id, static_cast<GamepadButton>(b), false);
      held.erase(id);
      if (auto it = controllers.find(id); it != controllers.end()) {
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
        Log::Info("Gamepad disconnected");
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // A button without a counterpart in GamepadButton changes nothing but still counts as
      // handled.
      if (auto b = ButtonOf(e.cbutton.button)) Set(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      GamepadButton b;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        b = GamepadButton::RightTrigger;
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        b = GamepadButton::LeftTrigger;
      } else {
        if (auto axis = AxisOf(e.caxis.axis)) Input::Get().SetAxis(*axis, StickValue(e.caxis.value));
        return true;
      }
      // A pad seen for the first time gets an entry with nothing held. The two thresholds do not
      // overlap, so one event can press or release, not both.
      const bool wasHeld = held[e.caxis.which][static_cast<int>(b)];
      if (!wasHeld && e.caxis.value >= kTriggerPress) Set(e.caxis.which, b, true);
      if (wasHeld && e.caxis.value <= kTriggerRelease) Set(e.caxis.which, b, false);
      return true;
    }
    default:
      return false;
  }
}

// Compares the state over all pads before and after the change. If two pads hold A and one lets
// go, A is still held and Input is told nothing; the release goes out with the second pad.
// Repeated presses are dropped the same way.
void Gamepads::Set(SDL_JoystickID pad, GamepadButton b, bool pressed) {
  const bool before = HeldByAny(b);
  held[pad][static_cast<int>(b)] = pressed;
  const bool after = HeldByAny(b);
  if (after == before) return;
  if (after)
    Input::Get().PressButton(b);
  else
    Input::Get().ReleaseButton(b);
}

bool Gamepads::HeldByAny(GamepadButton b) const {
  return std::any_of(held.begin(), held.end(),
                     [b](const auto& entry) { return entry.second[static_cast<int>(b)]; });
}

bool Gamepads::Rumble(float low, float high, int milliseconds) {
  // Strengths are clamped before scaling to SDL's 16-bit range, so 0.5 gives 32767 and 1.5 gives
  // 65535.
  auto strength = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
  bool any = false;
  // Goes on after a success, so that each pad rumbles. A negative duration is raised to 0, as the
  // unsigned cast would make it a very long one; SDL returns 0 for success.
  for (auto& [id, controller] : controllers)
    if (SDL_GameControllerRumble(controller, strength(low), strength(high),
                                 static_cast<Uint32>(std::max(milliseconds, 0))) == 0)
      any = true;
  return any;
}

}  // namespace td
