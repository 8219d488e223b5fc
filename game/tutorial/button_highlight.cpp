/*
 * Starts and stops the hand and the shine, each only if its flag is set and its object is found.
 */
#include "game/tutorial/button_highlight.h"

#include "engine/core/engine.h"
#include "game/tutorial/tutorial_hand.h"

namespace td {

void ButtonHighlight::Show() {
  if (showHand) {
    tutorialHand = FindObjectOfType<TutorialHand>(true);
    if (TutorialHand* hand = tutorialHand.get()) hand->SetPosition(handTarget.get(), false);
  }
  if (showShine)
    if (ShineEffect* effect = shine.get()) effect->Play();
  isActive = true;
}

void ButtonHighlight::Hide() {
  // The hand is looked up in the scene, so an idle highlight must not hide it.
  if (!isActive) return;
  if (showHand)
    if (TutorialHand* hand = tutorialHand.get()) hand->HideHand();
  if (showShine)
    if (ShineEffect* effect = shine.get()) effect->Stop();
  isActive = false;
}

}  // namespace td
