/*
 * Switches a tab and its page between chosen and not. Both directions go through Begin, which sets
 * the page's input at once, then runs the page's fade and the routine that drives the button's
 * look side by side.
 */
#include "game/garage/store_tab_button.h"

#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"

namespace td {

void StoreTabButton::SetTime(float t) {
  if (animator) animator("Time", t);
}

void StoreTabButton::OnSelected() { Begin(true); }

void StoreTabButton::OnDeselected() { Begin(false); }

void StoreTabButton::DeselectTab() {
  if (!isSelected) return;
  isSelected = false;
  OnDeselected();
}

void StoreTabButton::Begin(bool selected) {
  // The old transition must stop first: a deselect still running would switch the page off after
  // the tab was chosen again.
  StopRoutine(transition);
  fade.Kill();
  CanvasGroup* page = content.get();
  if (page && selected) {
    page->gameObject()->SetActive(true);
    page->interactable = page->blocksRaycasts = true;
  }
  if (page && !selected) page->interactable = page->blocksRaycasts = false;
  // A tab out of the scene cannot run a transition: it takes its end state at once.
  if (!gameObject()->activeInHierarchy()) {
    SetTime(selected ? 1.0f : 0.0f);
    if (page) {
      page->alpha = selected ? 1.0f : 0.0f;
      if (!selected) page->gameObject()->SetActive(false);
    }
    return;
  }
  if (page) fade = TweenFade(*page, selected ? 1.0f : 0.0f, kFadeSeconds);
  transition = StartRoutine(selected ? SelectedTransition() : DeselectedTransition());
}

Routine StoreTabButton::SelectedTransition() {
  float t = 0;
  while (t < 1) {
    t += 3 * Time::deltaTime();
    SetTime(t);
    co_await EndOfFrame();
  }
  // The last step can overshoot, as in 0.98 + 3 * 0.016 = 1.028, so the end value is set exactly.
  SetTime(1);
}

Routine StoreTabButton::DeselectedTransition() {
  float t = 1;
  while (t > 0) {
    t -= 3 * Time::deltaTime();
    SetTime(t);
    co_await EndOfFrame();
  }
  SetTime(0);
  // Switched off only after the loop's third of a second, which outlasts the 0.3 second fade.
  if (CanvasGroup* page = content.get()) page->gameObject()->SetActive(false);
}

}  // namespace td
