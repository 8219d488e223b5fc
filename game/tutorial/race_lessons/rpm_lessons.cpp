/*
 * Waits for the engine speed to pass a mark and then executes the step. The shift lesson adds slow
 * motion on entry and two ways out: a gear change before the mark skips the lesson without
 * executing it, and after the mark releasing the gas ends it. Its subscriptions are dropped as the
 * step moves on, and OnStepExit sets time back to 1.
 */
#include "game/tutorial/race_lessons/rpm_lessons.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/race/hud/gas_pedal.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

void TutorialComponentRPM::ListenToRPM() {
  if (RPMVariable) rpmSub = RPMVariable->OnValueChanged.Subscribe([this](const int& rpm) { OnRPMUpdated(rpm); });
}

void TutorialComponentRPM::OnStepEnter() { ListenToRPM(); }

// The mark itself does not count: at 6000 the step waits for 6001. The subscription goes before
// the step is executed, so further readings cannot trigger it again.
void TutorialComponentRPM::OnRPMUpdated(int rpm) {
  if (rpm > rpmTreshold && Step()->CurrentState() == TutorialStep::State::Entered) {
    rpmSub.Reset();
    TriggerStepExecute();
  }
}

void TutorialComponentShiftIntroduction::OnStepEnter() {
  Time::SetTimeScale(timeScaleOnEnter);
  GameManager* race = GameManager::Instance();
  playerCar = race ? race->playerController : Ref<CarController>{};
  if (CarController* car = playerCar.get(); car && car->currentTransmission >= 6) {
    OnStepExit();
    return;
  }
  ListenToRPM();
  // A moment's grace, so the gear change that brought the player here does not count.
  Engine::Current().InvokeRealtime(this, 200, [this] {
    CarController* car = playerCar.get();
    if (!car) return;
    gearSub = car->TransmisionChanged.Subscribe([this](int) {
      gearSub.Reset();
      TutorialStep* step = Step();
      // If the mark is passed within the 200 ms, this subscription begins after OnStepExecute has
      // cleared gearSub; the state check then keeps a shift from skipping a lesson already under
      // way.
      if (step->CurrentState() != TutorialStep::State::Entered) return;
      // Shifted before being told: the lesson ends without its popup.
      step->ExitWithoutExecution();
    });
  });
}

// Readings without the gas held are dropped, as the lesson is ended by letting go of it.
void TutorialComponentShiftIntroduction::OnRPMUpdated(int rpm) {
  GameManager* race = GameManager::Instance();
  if (race && race->pressGas) TutorialComponentRPM::OnRPMUpdated(rpm);
}

void TutorialComponentShiftIntroduction::OnStepExecute() {
  // From here a gear change no longer skips the lesson.
  gearSub.Reset();
  gasSub = GasPedal::IsPressed.Subscribe([this](bool pressed) {
    if (!pressed && Step()->CurrentState() == TutorialStep::State::Executed) TriggerStepExit();
  });
  TutorialComponent::OnStepExecute();
}

void TutorialComponentShiftIntroduction::OnStepExit() {
  gasSub.Reset();
  rpmSub.Reset();
  Time::SetTimeScale(1);
  TutorialComponent::OnStepExit();
}

}  // namespace td
