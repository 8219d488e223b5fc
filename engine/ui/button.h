#pragma once
// A button: a click while it is interactable plays its click sound and calls onClick.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace td {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  // A sound of the UI sound database; empty names play nothing.
  std::string clickSoundGroup = "General";
  std::string clickSoundName = "click";
  // False for a button that only stands for a control (a drawn demonstration of one): the keyboard's
  // and the gamepad's focus passes it by.
  bool takesFocus = true;

  void OnPointerClick(PointerEventData& e) override;
  // What a click does, without the pointer (keyboard shortcuts).
  void Press();
};

}  // namespace td
