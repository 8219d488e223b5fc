/*
 * Folds several keys and buttons into one control by testing each binding's edge in the shared
 * Input until one passes. Nothing is cached here, and an action without bindings answers false to
 * all three questions.
 */
#include "engine/input/input_action.h"

namespace td {

InputAction::InputAction(std::initializer_list<Key> keys, std::initializer_list<GamepadButton> buttons)
    : boundKeys(keys), boundButtons(buttons) {}

template <class Test>
bool InputAction::Any(Test test) const {
  const Input& input = Input::Get();
  for (Key k : boundKeys)
    if (test(input.keys[static_cast<int>(k)])) return true;
  for (GamepadButton b : boundButtons)
    if (test(input.buttons[static_cast<int>(b)])) return true;
  return false;
}

bool InputAction::Held() const {
  return Any([](const Input::Edge& e) { return e.held; });
}

bool InputAction::Pressed() const {
  // With was set on W and down set on Up, the first test fails, so changing bindings is no new
  // press.
  return !Any([](const Input::Edge& e) { return e.was; }) && Any([](const Input::Edge& e) { return e.down; });
}

bool InputAction::Released() const {
  return !Held() && Any([](const Input::Edge& e) { return e.up; });
}

}  // namespace td
