/*
 * Tests feed input first and then call Frame, which moves the clock on by a sixtieth of a second
 * and runs one engine step, after which the input can be read. The event builders zero the whole
 * SDL event before filling in the fields of their type, so whatever a test does not set reads as
 * 0.
 */
#pragma once
// An engine on a manual clock, and SDL events made up the way SDL delivers them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/sdl_input.h"

namespace td::test {

struct InputFixture : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  void Frame() {
    engine.manualClock()->Advance(1.0 / 60);
    engine.Step();
  }
};

inline SDL_Event KeyEvent(bool down, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  return e;
}

inline SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// The value is the raw signed 16-bit axis reading, so 32767 is fully pressed or pushed.
inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

inline SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

inline const glm::ivec2 kWindow{1280, 720};

}  // namespace td::test
