#include "game/race/hud/nitro_pedal.h"

#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

Event<bool> NitroPedal::IsPressed;

void NitroPedal::Awake() {
  View::Awake();
  if (RaceManager::raceType == DefinedStrings::Tutorial) gameObject()->SetActive(false);
}

void NitroPedal::OnPointerDown(PointerEventData& e) {
  if (heldPointer >= 0) return;
  heldPointer = e.pointerId;
  IsPressed.Invoke(true);
}

void NitroPedal::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != heldPointer) return;
  heldPointer = -1;
  IsPressed.Invoke(false);
}

void NitroPedal::OnDisable() {
  if (heldPointer < 0) return;
  heldPointer = -1;
  IsPressed.Invoke(false);
}

}  // namespace td
