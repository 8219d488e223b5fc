#include "game/shell/animated_toggle_button.h"

#include "engine/core/time.h"

namespace td {

void AnimatedToggleButton::SetTime(float t) {
  if (animator) animator("Time", t);
}

void AnimatedToggleButton::OnSelected() {
  // A button out of the scene cannot run a transition: it takes the end look at once.
  if (!gameObject()->activeInHierarchy()) return SetTime(1);
  StartRoutine(SelectTransition());
}

void AnimatedToggleButton::OnDeselected() {
  if (!gameObject()->activeInHierarchy()) return SetTime(0);
  StartRoutine(DeselectTransition());
}

Routine AnimatedToggleButton::SelectTransition() {
  float t = 0;
  while (t < 1) {
    t += 3 * Time::deltaTime();
    SetTime(t);
    co_await EndOfFrame();
  }
  SetTime(1);
}

Routine AnimatedToggleButton::DeselectTransition() {
  float t = 1;
  while (t > 0) {
    t -= 3 * Time::deltaTime();
    SetTime(t);
    co_await EndOfFrame();
  }
  SetTime(0);
}

}  // namespace td
