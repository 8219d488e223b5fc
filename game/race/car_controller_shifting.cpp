/*
 * Changes gears, judges the player's shifts by the needle and turns the verdict into a speed
 * change spread over frames. The player's shift comes from releasing the gas in Driving; the
 * rival's comes from CheckNextGear, which waits out a random delay and then draws for the bonus.
 * Both end in NextTransmission, which raises the gear and recomputes its top speed. The speed
 * routines write currentSpeed directly, so a new one is started only after the running ones are
 * stopped.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/data/car_data.h"
#include "game/data/strip_rules.h"
#include "game/race/car_controller.h"
#include "game/race/opponent.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"

namespace td {

// ---- Upshifts ----

void CarController::NextTransmission() {
  // No shift from sixth gear or within 5 mph of the car's top speed.
  if (currentTransmission > 5 || currentSpeed > static_cast<float>(carInfo.MaxSpeed) - 5) return;
  CarRaceFlow& flow = Flow();
  if (!ai) {
    if (switchGearAudioSource) switchGearAudioSource->Play();
    flow.Vibrate();
  }
  currentTransmission += 1;
  if (EngineSound* sound = engineSound.get()) sound->Shift();
  // Judged by the needle of this physics step, from before the new gear.
  if (!ai) lastShift = CarHelper::JudgeShift(currentTacho);
  TransmisionChanged.Invoke(currentTransmission);
  // The hint flags stay set for 0.6 s, which keeps both hints from reappearing straight after the
  // shift.
  if (!ai)
    InvokeRealtime(600, [this] {
      getReadyShown = false;
      shiftNowShown = false;
    });
  // Must follow the gear change; the needle itself catches up at the next physics step.
  CarHelper::CalculateTransferValues(currentTransmission, maxTransferSpeed, static_cast<float>(carInfo.MaxSpeed), ai);
  if (ai) return;

  flow.UpdateGear(currentTransmission);
  if (lastShift == CarHelper::ShiftJudgement::Perfect) {
    flow.perfectShifts += 1;
    // Ends a chase still running from the last shift, or two routines would write currentSpeed in
    // turn.
    StopAllRoutines();
    StartRoutine(AddSpeedAfterPerfectShift());
    flow.ShowDrivingEvent(DrivingEvent::PerfectShift);
    flow.StartRoutineDisableGamePopup();
    flow.PlayFeedback(CarRaceFlow::Feedback::PerfectChangeGear);
  } else if (lastShift == CarHelper::ShiftJudgement::Bad) {
    StopAllRoutines();
    StartRoutine(AddSpeedAfterBadShift());
    flow.ShowDrivingEvent(DrivingEvent::BadShift);
    flow.StartRoutineDisableGamePopup();
  } else {
    flow.ClearMessage();
    flow.PlayFeedback(CarRaceFlow::Feedback::ChangeGear);
  }
}

void CarController::PreviousTransmission() {
  if (currentTransmission > 1) {
    currentTransmission -= 1;
    if (!ai && switchGearAudioSource) switchGearAudioSource->Play();
  }
  CarHelper::CalculateTransferValues(currentTransmission, maxTransferSpeed, static_cast<float>(carInfo.MaxSpeed), ai);
  if (!ai) Flow().UpdateGear(currentTransmission);
}

void CarController::NextTransmissionWithPerfectShiftCheck() {
  // The chance is a fraction: at 0.3 a draw of 0.2 earns the bonus and 0.5 does not.
  const bool bonus = !ai || DriverDefinition().opponentPerfectShiftChance > Random::value();
  if (bonus) {
    StopAllRoutines();
    StartRoutine(AddSpeedAfterPerfectShift());
  }
  // Stands for the rival only; for the player NextTransmission replaces it with the needle's
  // verdict.
  lastShift = bonus ? CarHelper::ShiftJudgement::Perfect : CarHelper::ShiftJudgement::Regular;
  NextTransmission();
}

// ---- Shift bonus routines ----

// Eases currentSpeed to the target over about half a second, once per frame, overriding the
// per-step integration while it runs.
Routine CarController::ChaseSpeed(float target) {
  const float start = currentSpeed;
  float e = 0;
  while (true) {
    // From 80 to 88 the speed is 84 after a quarter of a second. It is set before the test below,
    // so the loop ends even if the physics step has clamped the speed under the target.
    currentSpeed = start + (target - start) * std::min(e, 1.0f);
    e += 2.0f * Time::deltaTime();
    if (std::fabs(currentSpeed - target) < 0.5f) co_return;
    co_await EndOfFrame();
  }
}

Routine CarController::AddSpeedAfterPerfectShift() {
  const float target = currentSpeed * carInfo.PerfectShiftFactor;
  // With a drivingRotation of -1.5 this is 0.75, which DrivingRotation subtracts, lifting the nose
  // a little further for one second.
  switchGearBodyRotation = drivingRotation * -0.5f;
  StartRoutine(AddRotationAfterPerfectShift());
  co_await ChaseSpeed(target);
}

Routine CarController::AddRotationAfterPerfectShift() {
  co_await WaitForSeconds(1);
  switchGearBodyRotation = 0;
}

Routine CarController::AddSpeedAfterBadShift() {
  const CarDataVariable* selected = Flow().selectedCar;
  const int score = selected && selected->Value() ? selected->Value()->GetScore() : 0;
  // A score of 350 or less, or no selected car, keeps the minimum share of the speed, 800 or more
  // the maximum; 575 lies halfway.
  const float f = std::clamp((static_cast<float>(score) - 350.0f) / (800.0f - 350.0f), 0.0f, 1.0f);
  const float keep = Parameters::BadShiftFactorMin + (Parameters::BadShiftFactorMax - Parameters::BadShiftFactorMin) * f;
  co_await ChaseSpeed(currentSpeed * keep);
}

// ---- Artificial driver ----

Routine CarController::ReactionRoutine(float reactionTime) {
  co_await WaitForSecondsRealtime(reactionTime);
  RaceManager::raceStats.opponentReactionTime = reactionTime;
  // FixedUpdate holds the rival still until this is set.
  opponentReacted = true;
}

void CarController::StartReactionRoutine(float reactionTime) { StartRoutine(ReactionRoutine(reactionTime)); }

void CarController::CheckNextGear() {
  if (currentTransmission > 5 || currentSpeed > static_cast<float>(carInfo.MaxSpeed) - 5 || changeGearBlocked) return;
  // About 90 % of the gear's top speed: the needle is past -50.
  if (!(std::fabs(currentTacho + 70) < 20)) return;
  // The rival stays in its rollover gear, since RotateCarBody lets it roll over only there.
  if (opponentRolloverGear && *opponentRolloverGear == currentTransmission) return;
  // This method runs every driving step, so without the block further shifts would be queued
  // during the delay.
  changeGearBlocked = true;
  float delay = 0;
  if (RaceManager::currentRaceData && RaceManager::currentRaceData->opponent) {
    const Opponent& o = *RaceManager::currentRaceData->opponent;
    delay = Random::Range(o.minimumGearChangeReactionTime, o.maximumGearChangeReactionTime);
  }
  InvokeRealtime(static_cast<int>(std::lround(delay * 1000.0f)), [this] {
    NextTransmissionWithPerfectShiftCheck();
    changeGearBlocked = false;
  });
}

void CarController::RandomNitroChance() {
  const int roll = Random::Range(0, 100);
  // With the default of 90 only rolls of 91 to 99 fire, 9 in 100.
  if (roll > randomNitroChance && DriverDefinition().usesNitro) {
    isNitro = true;
    SetNitroEffects(true);
  }
}

}  // namespace td
