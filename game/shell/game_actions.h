#pragma once
// The actions the race and the menus read, one path for the keyboard and the gamepad. Touch reaches
// the same race controls through the on-screen pedals, which call the race's own operations.
//
//   Gas       Up arrow; gamepad A or right trigger
//   Nitro     N; gamepad X or right shoulder
//   Back      Escape (Android's back button arrives as Escape); gamepad Start or Back. Pauses a
//             race, closes a menu (the UI's back action reads Escape and the pad's Back too).
//   DebugWin  W: the race's debug win, for development only: it never fires unless the
//             development keys are switched on (--dev), so a player cannot win by pressing it.
//   Menus     arrows or the d-pad move the focus ring; Enter or A presses; B goes back (as Escape)
#include "engine/input/input_action.h"

namespace td {

struct GameActions {
  static const InputAction& Gas();
  static const InputAction& Nitro();
  static const InputAction& Back();
  static const InputAction& DebugWin();
  static const InputAction& MenuUp();
  static const InputAction& MenuDown();
  static const InputAction& MenuLeft();
  static const InputAction& MenuRight();
  static const InputAction& MenuPress();
  static const InputAction& MenuBack();
  // Whether the development keys (DebugWin) are live; off unless the game was started with --dev.
  static bool DevelopmentKeys();
  static void SetDevelopmentKeys(bool enabled);
};

}  // namespace td
