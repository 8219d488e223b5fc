#pragma once
// The gas pedal: the area bottom right that the player holds to accelerate. A press anywhere on it
// says true, the release (wherever the finger ends) says false. The race flow subscribes its
// PressGas to the class-wide notification and unsubscribes when it is destroyed.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"

namespace td {

class GasPedal : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // Pressed (true) or released (false), from every gas pedal.
  static Event<bool> IsPressed;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  // A pedal that goes away while held lets go, so the car never keeps the gas down by itself.
  void OnDisable() override;

 private:
  int heldPointer = -1;
};

}  // namespace td
