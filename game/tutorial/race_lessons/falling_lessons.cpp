/*
 * Turns two car events into tutorial steps. The flip warning enters its step at start and stays
 * armed; when the car is about to flip it shows a popup, makes its step current if needed, and
 * exits when the gas is released, handing the part back to the step it displaced. The crash lesson
 * enters its step on a crash, holds time at zero while the step is Executed, and on exit resets
 * the tutorial and loads scene 0.
 */
#include "game/tutorial/race_lessons/falling_lessons.h"

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "game/modes/popup_utils.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/race/hud/gas_pedal.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_part.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

namespace {
// Sets the scale again each frame, so a change made elsewhere during the step does not set the
// race moving. The loop ends by itself once the step leaves Executed.
Routine HoldFrozen(TutorialStep* step) {
  while (step->CurrentState() == TutorialStep::State::Executed) {
    Time::SetTimeScale(0);
    co_await NextFrame();
  }
}
}  // namespace

// ---- Falling warning ----

void TutorialComponentFallingWarning::OnStart() {
  if (TutorialPart* part = Step()->Part()) part->EnterStep(*Step());
  flipSub = CarController::CarIsAboutToFlip.Subscribe([this] {
    if (Step()->CurrentState() == TutorialStep::State::Executed) return;
    GameManager* race = GameManager::Instance();
    CarController* car = race ? race->playerController.get() : nullptr;
    // The warning asks for the gas to be released, so it needs the gas held, and the engine
    // strictly above the mark: at a mark of 3000, exactly 3000 stays silent.
    if (race && car && race->pressGas && car->CalculateRPM() > rpmTreshold) TriggerStepExecute();
  });
}

void TutorialComponentFallingWarning::TriggerStepExecute() {
  // A popup that is still up, even one on its way out, blocks a second warning.
  if (UIPopup* shown = popup.get(); shown && shown->state() != VisibilityState::Hidden) return;
  TutorialStep* step = Step();
  if (step->character) {
    popup = PopupUtils::GetCirclePopup(*step->character, kWarning);
    // The player answers it with the pedal under it; it sounds the alert, as the assistant's warning
    // in the other races does, since the player must act on it at once.
    if (UIPopup* p = popup.get()) {
      p->SetBlocksPointer(false);
      p->showSound = UISoundRef{"Example Alerts", "Game Notification 1"};
      p->Show();
    }
  }
  if (step->CurrentState() != TutorialStep::State::Entered || !step->IsActive()) {
    TutorialPart* part = step->Part();
    // Noted before EnterStep makes the warning current, or there would be nothing to return to. It
    // stays null when the part is already on this step, and OnStepExit then leaves CurrentStep
    // alone.
    interrupted = part && part->CurrentStep != step ? part->CurrentStep : nullptr;
    if (part) part->EnterStep(*step);
  }
  TutorialComponent::TriggerStepExecute();
}

void TutorialComponentFallingWarning::OnStepExecute() {
  // Presses are ignored; the release hides the popup first and then ends the step.
  gasSub = GasPedal::IsPressed.Subscribe([this](bool pressed) {
    if (pressed) return;
    if (UIPopup* p = popup.get()) p->Hide();
    TriggerStepExit();
  });
  TutorialComponent::OnStepExecute();
}

void TutorialComponentFallingWarning::OnStepExit() {
  gasSub.Reset();
  // The base class runs the end events before CurrentStep is put back.
  TutorialComponent::OnStepExit();
  // The warning stands outside the lesson order: the lesson it broke into carries on.
  if (TutorialPart* part = Step()->Part(); part && interrupted && !part->IsFinished) part->CurrentStep = interrupted;
  interrupted = nullptr;
}

// ---- Car crash ----

void TutorialComponentCarCrash::OnStart() {
  crashSub = CarController::CarCrashed.Subscribe([this] {
    if (TutorialPart* part = Step()->Part()) part->EnterStep(*Step());
  });
}

void TutorialComponentCarCrash::OnStepExecute() {
  TutorialComponent::OnStepExecute();
  Engine::Current().StartRoutine(this, HoldFrozen(Step()));
}

void TutorialComponentCarCrash::OnStepExit() {
  TutorialComponent::OnStepExit();
  if (TutorialManager* manager = Step()->Manager()) manager->Reset();
  // Time is still at zero from HoldFrozen, so it is set running before the scene is loaded.
  Time::SetTimeScale(1);
  Engine::Current().scenes.LoadScene(0);
}

}  // namespace td
