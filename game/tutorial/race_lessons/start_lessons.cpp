/*
 * Ends launch steps from changes of the gas pedal. The first lesson listens for the "StartRace"
 * message from OnStart on, and a press during its step picks the next step by whether that message
 * has come. The second slows time on entry and subscribes to the pedal once it is executed.
 */
#include "game/tutorial/race_lessons/start_lessons.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/messages.h"
#include "game/race/game_manager.h"
#include "game/race/hud/gas_pedal.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

void TutorialComponentWaitForGas::OnStart() {
  startRaceSub = Messages::OnMessage().Subscribe([this](const UIMessage& message) {
    if (message.kind != UIMessage::Kind::GameEvent || message.name != "StartRace") return;
    Log::Info("OnRaceStart");
    if (TutorialHand* h = hand.get()) h->SetPosition(pedal.get(), false);
    raceStarted = true;
    // Dropped once the race has started, and not before, so after a false start the lesson still
    // hears the message.
    startRaceSub.Reset();
  });
}

void TutorialComponentWaitForGas::OnStepEnter() {
  TutorialComponent::OnStepEnter();
  raceStarted = false;
  gasSub = GasPedal::IsPressed.Subscribe([this](bool pressed) {
    if (pressed) GasPedalPressed();
  });
}

void TutorialComponentWaitForGas::OnStepExit() {
  gasSub.Reset();
  TutorialComponent::OnStepExit();
}

void TutorialComponentWaitForGas::GasPedalPressed() {
  TutorialStep* step = Step();
  // The pedal is used all through the race, so a press counts just while this step is active.
  if (!step || !step->IsActive()) return;
  if (raceStarted) {
    step->SetCustomNextStep(defaultNextStep);
    if (TutorialHand* h = hand.get()) h->HideHand();
  } else {
    if (GameManager* race = GameManager::Instance()) race->ShowTutorialFalstart();
    step->SetCustomNextStep(stepWhenPlayerPressGasToEarly);
  }
  // The next step is already chosen above, since the exit is what moves the tutorial on. Executing
  // first takes the step through its normal states, so its Executed handlers run too.
  TriggerStepExecute();
  TriggerStepExit();
}

void TutorialComponentHoldGasQuickly::OnStepEnter() {
  Time::SetTimeScale(timeScaleOnEnter);
  TutorialComponent::OnStepEnter();
}

void TutorialComponentHoldGasQuickly::OnStepExecute() {
  TutorialComponent::OnStepExecute();
  // The pedal's value is ignored: whichever change comes first ends the step, and the subscription
  // goes with it.
  gasSub = GasPedal::IsPressed.Subscribe([this](bool) {
    gasSub.Reset();
    TriggerStepExit();
  });
}

}  // namespace td
