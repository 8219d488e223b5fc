/*
 * Drives one car through each physics step: it eases the body pitch, refreshes needle and RPM from
 * the current speed, clamps that speed, moves the car and only then works out the next speed.
 * Needle and movement therefore use the speed left by the previous step, and a gas release is
 * judged by that same needle. The rival waits for its green, its reaction and the start flag,
 * while the player goes through the early-press check until the race runs. Pitch and wheel spin
 * are kept as numbers and reach the transforms in ApplyPose, once a drawn frame.
 */
#include "game/race/car_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/data/strip_rules.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"

namespace td {

namespace {
// fmod(degrees, 360), which is the angle itself within a turn: most angles here are.
float WithinTurn(float degrees) { return std::fabs(degrees) < 360.0f ? degrees : std::fmod(degrees, 360.0f); }

// Mathf.LerpAngle: along the shorter arc, so 350 -> 10 passes through 0.
float LerpAngle(float from, float to, float t) {
  // For 350 to 10 the raw difference of -340 becomes 20, so halfway is 360 and not 180. The result
  // is not wrapped back into one turn.
  float delta = WithinTurn(to - from);
  if (delta < 0) delta += 360;
  if (delta > 180) delta -= 360;
  return from + delta * t;
}

// How far up its gear a car at `speed` is, 0..1.
float GearFraction(float speed, float gearTop) { return gearTop == 0 ? 0.0f : std::clamp(speed / gearTop, 0.0f, 1.0f); }

// An angle in degrees as -180..180.
float SignedAngle(float degrees) {
  // 350 gives -10 and -190 gives 170; -180 comes out as 180.
  float a = WithinTurn(degrees);
  if (a < 0) a += 360;
  return a > 180 ? a - 360 : a;
}
}  // namespace

CarController::CarController() { wheels.resize(4); }

// Falls back to a static default driver, so the returned reference stays valid when no flow or no
// opponent is set.
const Opponent& CarController::DriverDefinition() const {
  static const Opponent defaults;
  const CarRaceFlow* flow = gameManager ? gameManager : &inertFlow;
  return flow->currentOpponent ? *flow->currentOpponent : defaults;
}

// ---- Set-up ----

void CarController::Start() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
  if (!collider) collider = GetComponentInChildren<BoxCollider>(true);
  // RotateCarBody subtracts this from the take-off angle to cap the rival's nose, so in races
  // shorter than 450 the rival stays 15 degrees lower.
  opponentAngleReduction = RaceManager::currentRaceData && RaceManager::currentRaceData->raceLength < 450 ? 40.0f : 25.0f;
  currentNitro = carInfo.nitroTime;
  CarHelper::CalculateTransferValues(currentTransmission, maxTransferSpeed, static_cast<float>(carInfo.MaxSpeed), ai);
  if (switchGearAudioSource && switchGearAudioClip) switchGearAudioSource->SetClip(switchGearAudioClip);
  if (nitroAudioSource && nitroAudioClip) nitroAudioSource->SetClip(nitroAudioClip);
  if (rotationPart) bodyRotation = defaultBodyRotation = rotationPart->transform.localEulerAngles();
  const Renderer* renderer = Renderer::Get();
  // Without a GPU no wheel spin is gathered and Update skips the pose, but the pitch is still
  // computed because the rollover rules depend on it.
  posesDrawn = renderer && renderer->hasGpu();
  if (engineSound) engineSound->masterVolume = ai ? 0.35f : 0.85f;
  SetVolume(scratchAudioSource, ai ? 0.2f : 0.4f);
  // The clack must cut through the player's own engine: it sits in 1 to 4 kHz, loud and short.
  SetVolume(switchGearAudioSource, ai ? 0.25f : 1.0f);
  SetVolume(nitroAudioSource, ai ? 0.3f : 0.5f);
}

void CarController::SetVolume(const Ref<AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

// ---- Physics step ----

void CarController::FixedUpdate() {
  // After a rollover the rigid body moves the car; this return keeps the driving model from moving
  // it as well.
  if (isMenu || isDestroyed) return;
  const float dt = Time::deltaTime();
  CarRaceFlow& flow = Flow();

  // At a bodyRotationSpeed of 0.5 the blend factor reaches 1 after 0.4 s. RotateCarBody zeroes
  // elapsed when its target moves by more than half a degree, which restarts the easing.
  elapsed += dt * bodyRotationSpeed;
  if (rotationPart) {
    // The pitch is kept here rather than read back from the part's quaternion every step; only
    // this component turns the part.
    const int axis = static_cast<int>(bodyRotationAxis);
    const float turned = LerpAngle(bodyRotation[axis], desiredRotation[axis], std::min(elapsed * 5.0f, 1.0f));
    if (turned != bodyRotation[axis]) {
      bodyRotation[axis] = turned;
      bodyTurned = true;
    }
    // The rollover and flip warnings test this angle, the pitch actually reached, and not the
    // requested target.
    actualCurrentAngle = SignedAngle(bodyRotation.x);
  }

  // Holds the speed change since the last step, in mph per second, including what a shift bonus
  // added between steps. DrivingRotation leans the nose by it.
  currentAcceleration = (currentSpeed - speedInLastFrame) / dt;
  speedInLastFrame = currentSpeed;
  RotateWheels();
  CalculateTachometerArrowAngle(currentSpeed);
  // Braking and coasting can push the speed below 0 and a bonus above the top. Clamping before
  // Move prevents rolling backwards, and StopDriving relies on reaching exactly 0 here.
  currentSpeed = std::clamp(currentSpeed, 0.0f, static_cast<float>(carInfo.MaxSpeed));

  if (ai) {
    if (!flow.RivalGreen() || flow.pause || !opponentReacted || !startDriving) return;
    Move(dt);
    Driving();
    return;
  }
  ShowNitroArrowAngle();
  if (!flow.gameStarted) {
    PreStartCheck();
    return;
  }
  if (!startDriving) return;
  // While paused the player's car still rolls on at its speed but gets no driving step, whereas
  // the rival has already returned above.
  Move(dt);
  if (flow.pause) return;
  ShowSpeedometerArrowAngle(currentSpeed);
  Driving();
}

void CarController::Move(float dt) {
  transform().Translate(drivingDirection * currentSpeed * CarHelper::kUnitsPerMphSecond * dt);
}

// The first early press only warns, the second disqualifies. Until a press comes, speed and pitch
// are held at zero.
void CarController::PreStartCheck() {
  CarRaceFlow& flow = Flow();
  if (!flow.pressGas) {
    currentSpeed = 0;
    RotateCarBody(0);
    return;
  }
  // The tutorial deals with early presses itself.
  if (RaceManager::raceType == DefinedStrings::Tutorial) return;
  if (!flow.playerWarned) {
    flow.ShowWarning();
  } else {
    // The player's time becomes the longer one, 1000 against 0, and isDestroyed ends the physics
    // step, so this branch cannot run twice. The lose sound and the end of the race follow after 1
    // and 2 seconds of real time.
    flow.playerFalstarted = true;
    flow.playerTime = 1000;
    flow.opponentTime = 0;
    isDestroyed = true;
    flow.ShowFalstart();
    flow.ClearCountdownText();
    flow.PlayFeedback(CarRaceFlow::Feedback::Falstart);
    InvokeRealtime(1000, [this] { Flow().PlayUISound("General", "lose"); });
    InvokeRealtime(2000, [this] {
      Flow().GameOver();
      if (CarController* opponent = Flow().opponentController.get()) opponent->Finish();
    });
  }
  // Uses up the press; left set, the next step would take the same press for a second one and
  // disqualify the player.
  flow.pressGas = false;
}

// ---- Needle and RPM ----

void CarController::CalculateTachometerArrowAngle(float speed) {
  estimatedSpeed = speed;
  const float t = GearFraction(speed, maxTransferSpeed);
  // Runs from 135 at rest to -70 at the gear's top, so half the gear's top speed gives 32.5.
  // Speeds beyond the top stay at -70.
  currentTacho = 135.0f - 205.0f * t;
  const int rpm = RpmAt(t);
  if (!ai) Flow().UpdateRPM(rpm);
  if (EngineSound* sound = engineSound.get()) {
    sound->rpm = static_cast<float>(rpm);
    sound->speed = carInfo.MaxSpeed > 0 ? speed / static_cast<float>(carInfo.MaxSpeed) : 0.0f;
    sound->nitro = isNitro;
  }
}

int CarController::CalculateRPM() const { return RpmAt(GearFraction(estimatedSpeed, maxTransferSpeed)); }

int CarController::RpmAt(float t) const {
  const CarRaceFlow* flow = gameManager ? gameManager : &inertFlow;
  // Once the race runs, first gear revs from idle; every later gear drops to 0 after its shift.
  if (flow->gameStarted && currentTransmission > 1) return static_cast<int>(8000.0f * t);
  // Halfway up the gear this gives 4400, against 4000 in a later gear of a running race.
  return static_cast<int>(800.0f + 7200.0f * t);
}

void CarController::ShowNitroArrowAngle() {
  // A car without nitro shows an empty gauge instead of dividing by zero.
  const float fraction = carInfo.nitroTime > 0 ? currentNitro / carInfo.nitroTime : 0.0f;
  Flow().UpdateNitro(std::clamp(fraction, 0.0f, 1.0f));
}

void CarController::ShowSpeedometerArrowAngle(float speed) { Flow().UpdateSpeed(static_cast<int>(speed)); }

void CarController::RotateWheels() {
  // Adds 0.3 degrees per mph each step, 30 at 100 mph, and lets them pile up until a frame is
  // drawn.
  if (posesDrawn && currentSpeed > 0) wheelSpin = std::fmod(wheelSpin + currentSpeed * 0.3f, 360.0f);
}

void CarController::Update() {
  if (!posesDrawn) return Component::Update();  // nothing draws: no work a frame
  ApplyPose();
}

void CarController::ApplyPose() {
  if (rotationPart && bodyTurned) {
    rotationPart->transform.localRotation = Transform::Euler(bodyRotation);
    bodyTurned = false;
  }
  if (wheelSpin == 0) return;
  const glm::vec3 degrees = rotatingVector * wheelSpin;
  // Wheels spin about one axis: one turn to make, not three.
  const glm::quat turn = degrees.y == 0 && degrees.z == 0 ? Transform::AxisTurn(0, degrees.x) : Transform::Euler(degrees);
  for (const Ref<GameObject>& wheel : wheels)
    if (GameObject* w = wheel.get()) w->transform.Rotate(turn);
  // The turn is relative, so spin already given to the wheels must be cleared or the next frame
  // would add it again.
  wheelSpin = 0;
}

// ---- Driving step ----

void CarController::Driving() {
  CarRaceFlow& flow = Flow();
  const float dt = Time::deltaTime();
  // Equals 1 for a 0.02 s step, so the per-step amounts below scale with the step length.
  const float step = dt / 0.02f;

  RaceStats& stats = RaceManager::raceStats;
  const float clock = ai ? flow.opponentTime : flow.playerTime;
  float& to60 = ai ? stats.opponentTimeTo60mph : stats.playerTimeTo60mph;
  float& to100 = ai ? stats.opponentTimeTo100mph : stats.playerTimeTo100mph;
  // A stored time of 0 or less means not yet taken, so only the first crossing counts.
  if (currentSpeed >= 60 && to60 <= 0)
    to60 = clock;
  else if (currentSpeed >= 100 && to100 <= 0)
    to100 = clock;

  if (!ai && currentTransmission <= 5) {
    // The threshold is 7 in first gear and -5 in fifth, about 62 and 68 % of the gear's top speed.
    // The flag limits the hint to once until a shift resets it.
    if (!getReadyShown && currentTacho < 10.0f - 3.0f * static_cast<float>(currentTransmission)) {
      flow.StopRoutineDisableGamePopup();
      flow.ShowDrivingEvent(DrivingEvent::GetReady);
      getReadyShown = true;
    }
    if (!shiftNowShown && currentTacho < strip::kPerfectShiftEarly) {
      flow.StopRoutineDisableGamePopup();
      flow.ShowDrivingEvent(DrivingEvent::ShiftNow);
      shiftNowShown = true;
    }
  }

  if (currentNitro > 0 && isNitro) {
    if (!ai) flow.Vibrate();
    CalculateNitro();
  }
  // Also catches nitro switched on with nothing left, before it can boost the speed below.
  if (currentNitro <= 0 && isNitro) {
    isNitro = false;
    SetNitroEffects(false);
    if (!ai) HideNitroUI();
  }

  if (isFinished) {
    StopDriving();
    return;
  }

  const float gear = static_cast<float>(currentTransmission);
  if (currentSpeed <= maxTransferSpeed && (flow.pressGas || ai)) {
    const float a = ai ? carInfo.AccelerationFactor * 0.86f : carInfo.AccelerationFactor;
    float increment = a * step / (gear * 1.5f);
    // Multiplying by the gear cancels the division above, so nitro pushes equally hard in every
    // gear.
    if (isNitro) increment *= Parameters::NitroPower * gear * (ai ? 1.0f : 0.7f);
    currentSpeed += increment;
    if (!ai) {
      // Arms the release check below: letting go of the gas counts as a shift only after the gas
      // has gained speed.
      flow.moved = true;
      if (!startChecked) {
        flow.CheckStart();
        startChecked = true;
      }
    }
  } else if (!ai && !flow.pressGas && flow.moved) {
    // Releasing the gas is the shift command. Past -2, about 67 % of the gear's top speed, it
    // shifts up; earlier it only warns.
    if (currentTacho < -2) {
      NextTransmission();
    } else {
      flow.PlaySound("warning", 1);
      flow.ShowDrivingEvent(DrivingEvent::ShiftTooEarly);
      flow.StartRoutineDisableGamePopup();
    }
    // One release is handled once, until the gas gains speed again.
    flow.moved = false;
  }

  if (!ai && !flow.pressGas) {
    const float k = currentSpeed > maxTransferSpeed ? 0.05f : 0.03f;
    // Higher gears coast longer: below the gear's top a standard step costs 0.465 mph in first and
    // 0.09 in sixth.
    currentSpeed -= step * k * (18.0f - 2.5f * static_cast<float>(currentTransmission));
  }

  DrivingRotation();

  if (ai) {
    CheckNextGear();
    nitroCounterTime += dt;
    if (nitroCounterTime >= startNitroTimeout) {
      nitroCounterTime = 0;
      RandomNitroChance();
    }
  }
}

void CarController::CalculateNitro() { currentNitro -= Time::fixedDeltaTime(); }

void CarController::Finish() {
  // Driving goes on being called and now brakes through StopDriving. Stopping the routines ends a
  // running speed chase that would overwrite the braking.
  isFinished = true;
  StopAllRoutines();
}

}  // namespace td
