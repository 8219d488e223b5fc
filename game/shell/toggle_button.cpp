/*
 * Keeps the selected flag of a radio button in step with its own clicks and the group's game
 * events; the flag changes before a hook runs, so the hooks see the new state.
 */
#include "game/shell/toggle_button.h"

namespace td {

void ToggleButton::Awake() {
  button = Ref<Button>(GetComponent<Button>());
  if (Button* b = button.get()) clickSub = b->onClick.Subscribe([this] { OnClick(); });
  messageSub = Messages::OnMessage().Subscribe([this](const UIMessage& m) { OnMessage(m); });
}

void ToggleButton::OnDestroy() {
  clickSub.Reset();
  messageSub.Reset();
}

void ToggleButton::OnClick() {
  if (isSelected) {
    if (!onConfirmedEventKey.empty()) Messages::SendGameEvent(onConfirmedEventKey);
    return;
  }
  if (onSelectedEventKey.empty()) return;
  // The message goes out first, so it deselects the others but not this one.
  Messages::SendGameEvent(onSelectedEventKey);
  isSelected = true;
  OnSelected();
}

void ToggleButton::OnMessage(const UIMessage& m) {
  if (m.kind != UIMessage::Kind::GameEvent || m.name.empty()) return;
  // An inactive button ignores the group's message and stays selected. The button's own message is
  // ignored too, since isSelected is still false then.
  if (!gameObject()->activeInHierarchy() || m.name != onSelectedEventKey || !isSelected) return;
  isSelected = false;
  OnDeselected();
}

void ToggleButton::Select() {
  // Unlike Deselect(), this runs its hook even when the state is unchanged.
  isSelected = true;
  OnSelected();
}

void ToggleButton::Deselect() {
  if (!isSelected) return;
  isSelected = false;
  OnDeselected();
}

}  // namespace td
