/*
 * Keeps the step from entering while a popup is up. TriggerStepEnter starts a routine that polls
 * the popups every 0.1 real seconds, takes the restart button off a career result on the way, and
 * calls the base entry if CanSpeak agrees. Update tries again from the idle state, and the waiting
 * flag allows one routine at a time.
 */
#include "game/tutorial/menu_lessons/alex_won_lesson.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_popup.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

bool TutorialComponentAlexWon::CanSpeak() const {
  // A race whose result screen the menus have still to show is not over yet.
  if (RaceManager::raceStarted && RaceManager::raceType != DefinedStrings::Tutorial) return false;
  return !alexBeaten || alexBeaten();
}

void TutorialComponentAlexWon::TriggerStepEnter() {
  TutorialStep* step = Step();
  if (!step || step->IsFinished() || waiting) return;
  waiting = true;
  StartRoutine(WaitForThePopups());
}

Routine TutorialComponentAlexWon::WaitForThePopups() {
  bool hideRestart = true;
  while (UIPopup::AnyPopupVisible()) {
    const UIPopup* last = UIPopup::LastShown();
    if (hideRestart && last && last->popupName == "ResultPopup" && RaceManager::raceType == DefinedStrings::CareerRace)
      if (RaceResultView* result = last->gameObject()->GetComponentInChildren<RaceResultView>()) {
        result->DoNotShowRestartButton();
        hideRestart = false;
      }
    co_await WaitForSecondsRealtime(0.1f);
  }
  // Cleared before the check, so that Update can start another wait when CanSpeak still says no.
  waiting = false;
  if (CanSpeak()) TutorialComponent::TriggerStepEnter();
}

void TutorialComponentAlexWon::Update() {
  TutorialStep* step = Step();
  if (!step || waiting || step->CurrentState() != TutorialStep::State::Idle || !step->IsWaitingForEnter()) return;
  // With a popup up the wait begins even before CanSpeak holds, since the routine may have a
  // restart button to hide.
  if (!UIPopup::AnyPopupVisible() && !CanSpeak()) return;
  TriggerStepEnter();
}

}  // namespace td
