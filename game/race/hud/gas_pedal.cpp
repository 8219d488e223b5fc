#include "game/race/hud/gas_pedal.h"

namespace td {

Event<bool> GasPedal::IsPressed;

void GasPedal::OnPointerDown(PointerEventData& e) {
  // A second finger on the pedal changes nothing: the gas is already down.
  if (heldPointer >= 0) return;
  heldPointer = e.pointerId;
  IsPressed.Invoke(true);
}

void GasPedal::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != heldPointer) return;
  heldPointer = -1;
  IsPressed.Invoke(false);
}

void GasPedal::OnDisable() {
  if (heldPointer < 0) return;
  heldPointer = -1;
  IsPressed.Invoke(false);
}

}  // namespace td
