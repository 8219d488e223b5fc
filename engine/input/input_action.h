#pragma once
// A game action bound to keys and gamepad buttons, read as one control: held while any binding is
// held; pressed in the frame it goes from no binding held to some; released in the frame the last
// binding lets go. Switching from one binding to another without a gap is neither. A tap within one
// frame is both pressed and released in that frame.
#include <initializer_list>
#include <vector>

#include "engine/input/input.h"

namespace td {

class InputAction {
 public:
  InputAction(std::initializer_list<Key> keys, std::initializer_list<GamepadButton> buttons);

  bool Held() const;
  bool Pressed() const;
  bool Released() const;

  const std::vector<Key>& keys() const { return boundKeys; }
  const std::vector<GamepadButton>& buttons() const { return boundButtons; }

 private:
  // True when any binding's edge passes the test.
  template <class Test>
  bool Any(Test test) const;

  std::vector<Key> boundKeys;
  std::vector<GamepadButton> boundButtons;
};

}  // namespace td
