/*
 * Runs the show and hide transitions as a state plus an amount from 0 to 1. Show() and Hide()
 * enter a moving state and notify, Update() waits out the delay and then moves the amount, and
 * Finish() settles the state and notifies again. The draw-side getters derive alpha and matrix
 * from the same amount, so a reversal carries on from the current point.
 */
#include "engine/ui/show_hide.h"

#include <algorithm>

#include "engine/core/time.h"

namespace td {

namespace {
// Cubic ease-out, fast at first and slow at the end: 0.5 gives 1 - 0.125 = 0.875.
float Ease(float a) {
  const float r = 1 - std::clamp(a, 0.0f, 1.0f);
  return 1 - r * r * r;
}
}  // namespace

void UIShowHide::ApplyStartState() {
  // Once Show() or Hide() has run, the later Start() call must not put the component back to
  // hidden.
  if (!touched && startHidden) {
    current = VisibilityState::Hidden;
    amount = 0;
  }
}

void UIShowHide::Show(bool instant) {
  touched = true;
  // Finish() makes the state Visible, so the next line returns and no second start notification
  // goes out.
  if (current == VisibilityState::Showing && instant) Finish();
  if (current == VisibilityState::Visible || current == VisibilityState::Showing) return;
  if (current == VisibilityState::Hidden) amount = 0;
  // Turned round mid-way it moves at once; from rest it waits out its delay.
  held = current == VisibilityState::Hidden ? 0 : showTransition.delay;
  current = VisibilityState::Showing;
  ShowStartedHook();
  OnShowStarted.Invoke();
  if (current != VisibilityState::Showing) return;  // a listener hid it again
  if (instant || showTransition.kind == UITransition::Kind::Instant || showTransition.duration <= 0) Finish();
}

void UIShowHide::Hide(bool instant) {
  touched = true;
  if (current == VisibilityState::Hiding && instant) Finish();
  if (current == VisibilityState::Hidden || current == VisibilityState::Hiding) return;
  if (current == VisibilityState::Visible) amount = 1;
  // Setting held to the full delay marks the wait as already spent when a running show is turned
  // round.
  held = current == VisibilityState::Visible ? 0 : hideTransition.delay;
  current = VisibilityState::Hiding;
  HideStartedHook();
  OnHideStarted.Invoke();
  // A listener may have called Show() or completed the hide itself; finishing here would then act
  // on the wrong state.
  if (current != VisibilityState::Hiding) return;
  if (instant || hideTransition.kind == UITransition::Kind::Instant || hideTransition.duration <= 0) Finish();
}

void UIShowHide::Finish() {
  if (current == VisibilityState::Showing) {
    // State and amount settle before the notifications, so a listener sees the final state and can
    // start the opposite transition.
    current = VisibilityState::Visible;
    amount = 1;
    ShowFinishedHook();
    OnShowFinished.Invoke();
  } else if (current == VisibilityState::Hiding) {
    current = VisibilityState::Hidden;
    amount = 0;
    HideFinishedHook();
    OnHideFinished.Invoke();
  }
}

void UIShowHide::Update() {
  if (current != VisibilityState::Showing && current != VisibilityState::Hiding) return;
  if (held < active().delay) {
    held += Time::unscaledDeltaTime();
    return;
  }
  // The floor avoids dividing by zero if the duration is set to 0 during a transition.
  const float d = std::max(active().duration, 1e-4f);
  const float step = Time::unscaledDeltaTime() / d;
  if (current == VisibilityState::Showing) {
    amount += step;
    if (amount >= 1) Finish();
  } else {
    amount -= step;
    if (amount <= 0) Finish();
  }
}

float UIShowHide::TransitionAlpha() const {
  if (current == VisibilityState::Visible) return 1;
  if (current == VisibilityState::Hidden) return 0;
  const UITransition& t = active();
  if (t.kind == UITransition::Kind::Fade || t.kind == UITransition::Kind::Scale) return Ease(amount);
  return 1;
}

glm::mat3 UIShowHide::TransitionMatrix(glm::vec2 canvasSize) const {
  if (current == VisibilityState::Visible || current == VisibilityState::Hidden) return glm::mat3(1.0f);
  const UITransition& t = active();
  const float e = Ease(amount);
  // With slideFrom (0, -1), a canvas 1080 high and an amount of 0.5, the offset is -1080 * 0.125 =
  // -135.
  if (t.kind == UITransition::Kind::Slide) return ui::Translate(t.slideFrom * canvasSize * (1 - e));
  if (t.kind == UITransition::Kind::Scale) return ui::Scale(glm::vec2(t.scaleFrom + (1 - t.scaleFrom) * e));
  return glm::mat3(1.0f);
}

}  // namespace td
