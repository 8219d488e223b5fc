/*
 * Remembers the pointer id that pressed, with -1 for none, so a second LetGo finds nothing held
 * and reports nothing.
 */
#include "game/race/hud/hold_button.h"

namespace td {

void HoldButton::OnPointerDown(PointerEventData& e) {
  if (heldPointer >= 0) return;
  heldPointer = e.pointerId;
  Held(true);
}

void HoldButton::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != heldPointer) return;
  LetGo();
}

void HoldButton::LetGo() {
  if (heldPointer < 0) return;
  heldPointer = -1;
  Held(false);
}

}  // namespace td
