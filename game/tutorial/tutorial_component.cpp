/*
 * Links a scene component to one tutorial step in both directions. The Trigger methods pass
 * requests to the step, and the step's Entered, Executed and Exited events come back as the OnStep
 * hooks, which run the configured calls and place or hide the hand.
 */
#include "game/tutorial/tutorial_component.h"

#include "engine/core/engine.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

void TutorialComponent::Invoke(const std::vector<std::function<void()>>& calls) {
  for (const auto& call : calls)
    if (call) call();
}

// Without a step, or with a finished one, the component disables itself and subscribes to nothing.
// OnStart comes before the hooks are attached, so a step entered inside it does not reach
// OnStepEnter.
void TutorialComponent::Start() {
  if (!tutorialStep || tutorialStep->IsFinished()) {
    SetEnabled(false);
    return;
  }
  OnStart();
  stepSubs += tutorialStep->Entered.Subscribe([this] { OnStepEnter(); });
  stepSubs += tutorialStep->Executed.Subscribe([this] { OnStepExecute(); });
  stepSubs += tutorialStep->Exited.Subscribe([this] { OnStepExit(); });
}

void TutorialComponent::OnDestroy() {
  // The callbacks hold a bare this, so they must not outlive the component.
  stepSubs.Clear();
  listening.Clear();
}

void TutorialComponent::TriggerStepEnter() {
  if (tutorialStep) tutorialStep->TriggerEnter();
}

void TutorialComponent::TriggerStepExecute() {
  // A repeated trigger does nothing while the step is already Executed.
  if (tutorialStep && tutorialStep->CurrentState() != TutorialStep::State::Executed) tutorialStep->ExecuteStep();
}

void TutorialComponent::TriggerStepExit() {
  if (tutorialStep) tutorialStep->Exit();
}

void TutorialComponent::OnStepEnter() { Invoke(eventsOnStepEnter); }

void TutorialComponent::OnStepExecute() {
  Invoke(eventsOnStepStart);
  if (handPosition && tutorialStep->showHand) {
    tutorialHand = FindObjectOfType<TutorialHand>(true);
    if (TutorialHand* hand = tutorialHand.get()) hand->SetPosition(handPosition.get(), tutorialStep->handHorizontalMove);
  }
}

void TutorialComponent::OnStepExit() {
  if (tutorialStep->showHand)
    if (TutorialHand* hand = tutorialHand.get()) hand->HideHand();
  Invoke(eventsOnStepEnd);
}

}  // namespace td
