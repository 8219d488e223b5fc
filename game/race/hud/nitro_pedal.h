#pragma once
// The nitro button beside the gas pedal: held, the nitro burns. A view, so the driving model can
// hide it when the nitro is spent; in the tutorial race it takes itself away when created.
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "game/shell/view.h"

namespace td {

class NitroPedal : public View, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // Pressed (true) or released (false), from every nitro pedal. The race flow's EnableNitro(bool)
  // listens.
  static Event<bool> IsPressed;

  // When created: deactivates itself in a "TUTORIAL" race.
  void Awake() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

 private:
  int heldPointer = -1;
};

}  // namespace td
