/*
 * Watches the player's car each frame and keeps the warning in two flags: warningActive while it
 * is up, and canShowWarning, which is spent when it shows and restored when the nose drops.
 * Showing slows time to 0.05 and raises the popup; hiding restores time at once and takes the
 * popup away half a second later. Start switches the whole object off where the help is not
 * wanted.
 */
#include "game/tutorial/race_lessons/race_assistant.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/ui_sound.h"
#include "game/data/managers.h"
#include "game/modes/popup_utils.h"
#include "game/race/car_controller.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "game/tutorial/race_lessons/falling_lessons.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

void KimTutorialComponent::Start() {
  if (!tutorialManager) tutorialManager = Managers::FindManager<TutorialManager>();
  const bool used = !tutorialManager || tutorialManager->Data().isQuickRaceAsistanceUsed;
  if (RaceManager::raceType == DefinedStrings::Tutorial || used) gameObject()->SetActive(false);
}

void KimTutorialComponent::Update() {
  GameManager* race = GameManager::Instance();
  CarController* car = race ? race->playerController.get() : nullptr;
  if (!car) return;
  // Angles grow more negative as the nose rises, so "angle < threshold" means reared too far.
  const float threshold = car->currentTransmission < 6 ? kRearmAngle : kTopGearAngle;
  const float angle = car->actualCurrentAngle;
  if (warningActive) {
    if (angle > threshold || !race->pressGas) {
      warningActive = false;
      HideWarning();
    }
  } else if (angle < threshold && race->pressGas && canShowWarning) {
    warningActive = true;
    canShowWarning = false;
    ShowWarning();
  }
  // Re-arming uses -13 in every gear. In sixth a warning shown at -21 goes at -19, but another
  // cannot show until the angle has passed -13, so hovering around -20 does not make it flicker.
  if (angle > kRearmAngle) canShowWarning = true;
}

void KimTutorialComponent::ShowWarning() {
  Time::SetTimeScale(0.05f);
  // Without a character the slow motion still runs, with no popup.
  if (!character) return;
  uiPopup = PopupUtils::GetCirclePopup(*character, TutorialComponentFallingWarning::kWarning);
  if (UIPopup* popup = uiPopup.get()) {
    popup->showSound = UISoundRef{"Example Alerts", "Game Notification 1"};
    popup->Show();
  }
}

void KimTutorialComponent::HideWarning() {
  Time::SetTimeScale(1);
  // The delayed call keeps its own reference, so uiPopup is free for a new warning in the
  // meantime.
  Ref<UIPopup> popup = uiPopup;
  uiPopup.reset();
  Engine::Current().InvokeRealtime(this, 500, [popup] {
    if (UIPopup* p = popup.get()) p->Hide();
  });
}

}  // namespace td
