#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/messages.h"
#include "game/race/car_controller.h"
#include "game/race/defined_strings.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"

namespace td {

// ---- Body pitch ----

void CarController::DrivingRotation() {
  CarRaceFlow& flow = Flow();
  const float dt = Time::deltaTime();
  if (!ai && rolloverWarningShown) {
    if (flow.pressGas) return;
    // Let go in time: the car is saved and its nose drops.
    StopRoutine(rolloverWarning);
    rolloverWarningShown = false;
    overspeedingRotation += 10;
  }

  if (currentTacho < -45 && (flow.pressGas || currentTransmission < 6 || ai))
    overspeedingRotation -= 30.0f * Parameters::LiftingSpeed / carInfo.GripFactor * dt;
  else
    overspeedingRotation += 50.0f * Parameters::FallingSpeed * carInfo.GripFactor * dt;
  overspeedingRotation = std::clamp(overspeedingRotation, -55.0f, 0.0f);

  float angle;
  if (currentSpeed < maxTransferSpeed - 5) {
    // Strong acceleration pushes the nose further the way it already leans.
    float d = std::fabs(currentAcceleration) / 7.0f;
    if (d > 1) d = 1;
    if (d < 0.5f) d = 0;
    angle = overspeedingRotation + drivingRotation - switchGearBodyRotation;
    angle += drivingRotation < 0 ? -d : d;
  } else {
    angle = drivingRotation * 0.5f + overspeedingRotation;
  }
  RotateCarBody(angle);
}

void CarController::RotateCarBody(float rotationAngle) {
  const float floor = -1.0f - Parameters::LiftingAngleForTakeOff;
  rotationAngle = std::max(rotationAngle, floor);
  float b = std::min(rotationAngle, 0.0f);
  // The tutorial race cannot be lost by a rollover.
  if (RaceManager::raceType == DefinedStrings::Tutorial) b = std::max(b, -37.0f);

  if (b < -17 && !isSparking)
    EnableSparks(true);
  else if (b > -17 && isSparking)
    EnableSparks(false);

  if (!ai && actualCurrentAngle < -35) CarIsAboutToFlip.Invoke();

  const bool inRolloverGear = opponentRolloverGear && *opponentRolloverGear == currentTransmission;
  if (actualCurrentAngle < -Parameters::LiftingAngleForTakeOff) {
    if (!ai) {
      if (!rolloverWarningShown) rolloverWarning = StartRoutine(RolloverWarningRoutine());
    } else if (inRolloverGear) {
      Rollover();
    }
  }
  if (ai && !inRolloverGear) {
    // The driver holds its nose below the take-off angle, wavering a little. The waver is at most
    // 10 degrees either way, so a nose short of the highest limit needs no sine.
    const float reach = Parameters::LiftingAngleForTakeOff - opponentAngleReduction;
    if (b < -(reach - 10.0f)) {
      const float limit = -(reach + 10.0f * std::sin(3.0f * Time::time()));
      if (b < limit) b = limit;
    }
  }

  if (std::fabs(currentAngle - b) > 0.5f) elapsed = 0;
  desiredRotation = defaultBodyRotation;
  desiredRotation.x += b;
  currentAngle = b;
}

// ---- Rollover ----

Routine CarController::RolloverWarningRoutine() {
  rolloverWarningShown = true;
  float w = 0;
  while (true) {
    co_await EndOfFrame();
    w += Time::deltaTime();
    Flow().HapticPulse();
    if (w >= 1) {
      Rollover();
      co_return;
    }
  }
}

Routine CarController::EnableColliderAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  if (collider) collider->SetEnabled(true);
}

void CarController::Rollover() {
  isDestroyed = true;
  // The thrown car keeps the pitch it had, drawn or not: its collider is placed with the body.
  ApplyPose();
  if (rigidbody) {
    rigidbody->SetUseGravity(true);
    rigidbody->SetKinematic(false);
  }
  StartRoutine(EnableColliderAfter(0.5f));
  CarRaceFlow& flow = Flow();
  if (!ai) flow.StopFollowingPlayer();
  Flip();
  EnableSparks(false);
  ClearSmoke();
  if (ai) return;

  InvokeRealtime(1000, [this] { Flow().PlayUISound("General", "lose"); });
  InvokeRealtime(3000, [this] {
    CarRaceFlow& f = Flow();
    if (f.IsTutorialPartFinished("1_BasicSteeringPart")) {
      f.GameOver();
      CarController* opponent = f.opponentController.get();
      if (opponent && !opponent->isFinished) opponent->Finish();
    } else {
      CarCrashed.Invoke();
    }
  });
  flow.loseReason = "rollover";
  Messages::SendGameEvent("CarCrash");
}

void CarController::Flip() {
  SetNitroFlames(false);
  CarRaceFlow& flow = Flow();
  if (ai) {
    RaceManager::raceStats.opponentRollovered = true;
  } else {
    flow.StopFeedback(CarRaceFlow::Feedback::Start);
    // The driving is over: no shift hint may stay up over the tumbling car.
    flow.ClearMessage();
    flow.HapticFailure();
    flow.PlayFeedback(CarRaceFlow::Feedback::Flip);
    // Once the player has crashed the opponent no longer does.
    if (CarController* opponent = flow.opponentController.get()) opponent->opponentRolloverGear.reset();
    RaceManager::raceStats.playerRollovered = true;
  }
  SetEngineSound(0.15f, 800);
  if (rigidbody) {
    rigidbody->AddForce({0, currentSpeed / 50.0f + 11.0f, -currentSpeed / 50.0f}, ForceMode::VelocityChange);
    rigidbody->AddRelativeTorque({Random::Range(0.0f, 2.0f), 0, 4}, ForceMode::VelocityChange);
  }
  EnableTrails();
}

// ---- Braking after the finish ----

void CarController::StopDriving() {
  StopNitroSound();
  if (currentSpeed > 0) {
    currentSpeed -= 10.0f * Time::deltaTime();
    RotateCarBody(brakingRotation);
  }
  if (currentSpeed == 0) RotateCarBody(0);
}

}  // namespace td
