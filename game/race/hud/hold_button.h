#pragma once
// A button the player holds down, as the pedals are: the first finger on it presses it, that finger's
// release (wherever it ends) lets go, and other fingers change nothing meanwhile. The owner says what
// a press and a release mean, and lets go from its OnDisable so that a button taken away while held
// never stays down.
#include "engine/ui/pointer_events.h"

namespace td {

class HoldButton : public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void LetGo();
  // True when pressed, false when let go.
  virtual void Held(bool held) = 0;

 private:
  int heldPointer = -1;
};

}  // namespace td
