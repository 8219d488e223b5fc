#pragma once
// The part that buttons and sliders share: whether the player can use it, and the look that says
// so (pressed: a little smaller and darker; not interactable: greyed).
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"

namespace td {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  glm::vec4 pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
  glm::vec4 disabledTint{0.55f, 0.55f, 0.58f, 0.6f};
  float pressedScale = 0.95f;

  // interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool pressed() const { return isPressed; }
  // The colour factor and scale the draw pass applies to this node's graphics.
  glm::vec4 CurrentTint() const;
  float CurrentScale() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override { isPressed = false; }

 private:
  bool isPressed = false;
};

}  // namespace td
