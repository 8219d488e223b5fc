/*
 * Pointer clicks and direct presses share one path: interactable check, then sound, then onClick.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_sound.h"

namespace td {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  if (!clickSoundName.empty()) UISound::Play(clickSoundGroup, clickSoundName);
  onClick.Invoke();
}

}  // namespace td
