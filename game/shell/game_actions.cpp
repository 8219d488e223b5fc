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
bool developmentKeys = false;
}  // namespace

const InputAction& GameActions::DebugWin() {
  static const InputAction action({Key::W}, {});
  return action;
}

bool GameActions::DevelopmentKeys() { return developmentKeys; }

void GameActions::SetDevelopmentKeys(bool enabled) { developmentKeys = enabled; }

}  // namespace td
