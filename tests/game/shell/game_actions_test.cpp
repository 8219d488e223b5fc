/*
 * Checks how keys and gamepad controls turn into the game's actions, frame by frame. One test
 * sends SDL events through the same entry as real input and follows each control through press,
 * hold, release and rest. The other sets keys and buttons directly on Input, to see how two
 * controls bound to one action combine. Input takes effect at the next Frame(), so each change is
 * followed by one before the action is read.
 */
#include "game/shell/game_actions.h"

#include "engine/input/gamepad.h"
#include "tests/engine/input/input_fixture.h"

namespace td::test {
namespace {

using GameActionsTest = InputFixture;

// Expected values are written in this order: pressed, held, released. Pressed and released mark
// the frame of the change, while held lasts as long as the control is down.
struct Readings {
  bool pressed, held, released;
  bool operator==(const Readings&) const = default;
};
Readings Read(const InputAction& a) { return {a.Pressed(), a.Held(), a.Released()}; }

// Every way a player can give each action, as SDL delivers it: the keyboard and the gamepad take the
// same path to the same action, and no other action stirs.
TEST_F(GameActionsTest, KeysAndGamepadButtonsReachTheSameActions) {
  const SDL_JoystickID pad = 7;
  struct Way {
    const char* name;
    // Kept as a reference because the check on the other actions tells them apart by address; a
    // copy would count as another action.
    const InputAction& action;
    SDL_Event press, release;
  } ways[] = {
      {"Up arrow", GameActions::Gas(), KeyEvent(true, SDLK_UP), KeyEvent(false, SDLK_UP)},
      {"pad A", GameActions::Gas(), PadButton(pad, SDL_CONTROLLER_BUTTON_A, true),
       PadButton(pad, SDL_CONTROLLER_BUTTON_A, false)},
      {"right trigger", GameActions::Gas(), PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
       PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)},
      {"N", GameActions::Nitro(), KeyEvent(true, SDLK_n), KeyEvent(false, SDLK_n)},
      {"pad X", GameActions::Nitro(), PadButton(pad, SDL_CONTROLLER_BUTTON_X, true),
       PadButton(pad, SDL_CONTROLLER_BUTTON_X, false)},
      {"right shoulder", GameActions::Nitro(), PadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
       PadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false)},
      {"Escape", GameActions::Back(), KeyEvent(true, SDLK_ESCAPE), KeyEvent(false, SDLK_ESCAPE)},
      {"Android back", GameActions::Back(), KeyEvent(true, SDLK_AC_BACK), KeyEvent(false, SDLK_AC_BACK)},
      {"pad Start", GameActions::Back(), PadButton(pad, SDL_CONTROLLER_BUTTON_START, true),
       PadButton(pad, SDL_CONTROLLER_BUTTON_START, false)},
      {"pad Back", GameActions::Back(), PadButton(pad, SDL_CONTROLLER_BUTTON_BACK, true),
       PadButton(pad, SDL_CONTROLLER_BUTTON_BACK, false)},
      {"W", GameActions::DebugWin(), KeyEvent(true, SDLK_w), KeyEvent(false, SDLK_w)},
  };
  const InputAction* all[] = {&GameActions::Gas(), &GameActions::Nitro(), &GameActions::Back(),
                              &GameActions::DebugWin()};
  // True if an action besides the given one shows any sign of input, which would mean that a
  // control is bound to two actions.
  auto others = [&](const InputAction& mine) {
    for (const InputAction* a : all)
      if (a != &mine && (a->Held() || a->Pressed() || a->Released())) return true;
    return false;
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    // The event must be accepted here; otherwise the readings below would say nothing about the
    // binding.
    ASSERT_TRUE(ForwardSdlEvent(w.press, kWindow));
    Frame();
    EXPECT_EQ(Read(w.action), (Readings{true, true, false}));
    EXPECT_FALSE(others(w.action));
    Frame();
    // With no new event the press is over after one frame, but the hold goes on.
    EXPECT_EQ(Read(w.action), (Readings{false, true, false}));
    ASSERT_TRUE(ForwardSdlEvent(w.release, kWindow));
    Frame();
    EXPECT_EQ(Read(w.action), (Readings{false, false, true}));
    Frame();
    // The action is back at rest, so the next control in the table starts from a clean state.
    EXPECT_EQ(Read(w.action), (Readings{false, false, false}));
  }
}

TEST_F(GameActionsTest, HandingOverBetweenBindingsIsOneContinuousHold) {
  Input& input = Input::Get();
  const InputAction& gas = GameActions::Gas();
  input.PressKey(Key::Up);
  Frame();
  EXPECT_TRUE(gas.Pressed());
  input.PressButton(GamepadButton::A);
  Frame();
  // The action was already held by the key, so the button adds no press.
  EXPECT_EQ(Read(gas), (Readings{false, true, false})) << "a second binding is no new press";
  input.ReleaseKey(Key::Up);
  Frame();
  EXPECT_EQ(Read(gas), (Readings{false, true, false})) << "still held on the pad";
  // Pad released and key pressed in the same frame: the hold goes on.
  input.ReleaseButton(GamepadButton::A);
  input.PressKey(Key::Up);
  Frame();
  // Only the state at the end of the frame counts across bindings: the button's release and the
  // key's press cancel out, and neither edge is reported.
  EXPECT_EQ(Read(gas), (Readings{false, true, false}));
  input.ReleaseKey(Key::Up);
  Frame();
  EXPECT_EQ(Read(gas), (Readings{false, false, true}));
  // A tap within one frame is seen as both.
  input.PressKey(Key::N);
  input.ReleaseKey(Key::N);
  Frame();
  // The key is up again by the end of the frame, so held is false, yet both edges are kept and a
  // quick tap is not lost.
  EXPECT_EQ(Read(GameActions::Nitro()), (Readings{true, false, true}));
}

}  // namespace
}  // namespace td::test
