/*
 * Turns one SDL event into a call on the shared Input: keys are mapped to the engine's own, mouse
 * and finger events become pointer events, and event types not handled here go to Gamepads.
 * Unmapped keys, mouse buttons other than the left and SDL's copied events return false without
 * being passed on.
 */
#include "engine/input/sdl_input.h"

#include <optional>

#include "engine/input/gamepad.h"
#include "engine/input/input.h"

namespace td {
namespace {

// Matches the key code of the current keyboard layout, not the key's position, so W follows the
// letter.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_w:
      return Key::W;
    case SDLK_n:
      return Key::N;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_F1:
      return Key::F1;
    case SDLK_F2:
      return Key::F2;
    case SDLK_F3:
      return Key::F3;
    case SDLK_F12:
      return Key::F12;
    default:
      return std::nullopt;
  }
}

// The mask keeps the low 30 bits, so the sum fits an int and cannot be the mouse's 0; finger 0
// becomes 1.
int PointerIdOf(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3fffffff); }

}  // namespace

bool ForwardSdlEvent(const SDL_Event& e, glm::ivec2 windowSize) {
  Input& input = Input::Get();
  const glm::vec2 size(windowSize);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = KeyOf(e.key.keysym.sym);
      if (!key) return false;
      if (e.type == SDL_KEYUP)
        input.ReleaseKey(*key);
      else if (!e.key.repeat)
        input.PressKey(*key);
      // A repeat of a held key also ends here: it counts as handled but causes no second press.
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      input.Pointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                     glm::vec2(e.button.x, e.button.y)});
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.Pointer({PointerEvent::Type::Move, 0, glm::vec2(e.motion.x, e.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      const PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                      : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                               : PointerEvent::Type::Move;
      // SDL gives finger positions as fractions of the window: (0.5, 0.25) in an 800 by 600 window
      // becomes (400, 150).
      input.Pointer({type, PointerIdOf(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * size});
      return true;
    }
    default:
      return Gamepads::Get().Handle(e);
  }
}

}  // namespace td
