/*
 * Holds the bindings as function-local statics, each built on its first call and handed out by
 * reference, so callers share one object. Some inputs serve two actions: Up is in both Gas and
 * MenuUp, and gamepad A in both Gas and MenuPress, so the reader must know whether a race or a
 * menu is in front.
 */
#include "game/shell/game_actions.h"

namespace td {

const InputAction& GameActions::Gas() {
  static const InputAction action({Key::Up}, {GamepadButton::A, GamepadButton::RightTrigger});
  return action;
}

const InputAction& GameActions::Nitro() {
  static const InputAction action({Key::N}, {GamepadButton::X, GamepadButton::RightShoulder});
  return action;
}

const InputAction& GameActions::Back() {
  static const InputAction action({Key::Escape}, {GamepadButton::Start, GamepadButton::Back});
  return action;
}

namespace {
// Off until SetDevelopmentKeys turns it on; shared by the whole program.
bool developmentKeys = false;
}  // namespace

// The binding itself does not look at developmentKeys, so whoever reads it has to check
// DevelopmentKeys() as well.
const InputAction& GameActions::DebugWin() {
  static const InputAction action({Key::W}, {});
  return action;
}

const InputAction& GameActions::MenuUp() {
  static const InputAction action({Key::Up}, {GamepadButton::DPadUp});
  return action;
}

const InputAction& GameActions::MenuDown() {
  static const InputAction action({Key::Down}, {GamepadButton::DPadDown});
  return action;
}

const InputAction& GameActions::MenuLeft() {
  static const InputAction action({Key::Left}, {GamepadButton::DPadLeft});
  return action;
}

const InputAction& GameActions::MenuRight() {
  static const InputAction action({Key::Right}, {GamepadButton::DPadRight});
  return action;
}

const InputAction& GameActions::MenuPress() {
  static const InputAction action({Key::Enter}, {GamepadButton::A});
  return action;
}

// No key here: Escape belongs to Back().
const InputAction& GameActions::MenuBack() {
  static const InputAction action({}, {GamepadButton::B});
  return action;
}

bool GameActions::DevelopmentKeys() { return developmentKeys; }

void GameActions::SetDevelopmentKeys(bool enabled) { developmentKeys = enabled; }

}  // namespace td
