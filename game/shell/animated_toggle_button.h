#pragma once
// A toggle button whose look moves between deselected and selected through the animator's float
// parameter "Time" (0 deselected, 1 selected), a third of a second each way. A running transition
// is not stopped by the next one.
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "game/shell/toggle_button.h"

namespace td {

class AnimatedToggleButton : public ToggleButton {
 public:
  // Sets a float parameter of the button's animator (wired to the look when the button is built).
  std::function<void(const std::string& parameter, float value)> animator;

  void OnSelected() override;
  void OnDeselected() override;

 private:
  Routine SelectTransition();
  Routine DeselectTransition();
  void SetTime(float t);
};

}  // namespace td
