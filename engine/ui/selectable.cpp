/*
 * Merges the node's own flag, its active state and its canvas groups into one answer that decides
 * tint, scale and presses.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"

namespace td {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && ui::GroupsInteractable(gameObject());
}

glm::vec4 Selectable::CurrentTint() const {
  if (!IsInteractable()) return disabledTint;
  return isPressed ? pressedTint : glm::vec4(1.0f);
}

float Selectable::CurrentScale() const { return isPressed && IsInteractable() ? pressedScale : 1.0f; }

// A press that starts while not interactable stays unrecorded, even if the node is enabled before
// release.
void Selectable::OnPointerDown(PointerEventData&) { isPressed = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { isPressed = false; }

}  // namespace td
