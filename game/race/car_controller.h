#pragma once
// The driving model of one car in a race, the player's or the opponent's.
//
// It does not let the physics engine move the car: every physics step it integrates a scalar speed
// in mph from the gas, the gear, nitro and the shift bonuses, moves the car along drivingDirection,
// computes the tachometer needle and the RPM, and pitches a body part towards a computed angle.
// Only a rollover hands the car to the rigid-body physics, which throws it.
//
// The race flow spawns the car from the car template, fills carInfo, ai, drivingDirection and
// gameManager (the boundary in car_race_flow.h) and then lets it start. The opponent's car is
// driven by the artificial driver: a reaction time at "GO!", a shift delay, a perfect-shift
// chance, random nitro and, when the race's lottery says so, a gear in which it rolls over.
//
// Sections of car_controller*.cpp:
//   car_controller.cpp          set-up, physics step, pre-start check, needle and RPM, driving step
//   car_controller_shifting.cpp upshifts and their judging, shift bonus routines, artificial driver
//   car_controller_body.cpp     body pitch, pitch target, rollover warning, rollover and flip, braking
//   car_controller_effects.cpp  nitro, sparks and the other effects and sounds
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/engine_sound_settings.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/race/car_helper.h"
#include "game/race/car_race_flow.h"

namespace td {

class AudioClip;
class AudioSource;
class BoxCollider;
class EngineSound;
class ParticleSystem;
class Rigidbody;

class CarController : public Component {
 public:
  CarController();

  // ---- Settings (the car template's) ----
  Ref<GameObject> rotationPart;              // the body part that pitches
  std::vector<Ref<GameObject>> wheels;       // rear left, rear right, front left, front right
  CarHelper::BodyRotationAxis bodyRotationAxis = CarHelper::BodyRotationAxis::X;
  float bodyRotationSpeed = 0.5f;
  float drivingRotation = -1.5f;  // pitch in degrees while accelerating (negative is nose up)
  float brakingRotation = 1.5f;   // requested while braking; the pitch target levels it to 0
  float rotationOffset = 0;       // yaw in degrees between the template's forward and the driving direction
  bool isMenu = false;            // a car shown outside a race: the component does nothing
  Ref<AudioSource> switchGearAudioSource, nitroAudioSource, scratchAudioSource;
  std::shared_ptr<const AudioClip> switchGearAudioClip, nitroAudioClip;
  EngineSoundSettings defaultEngineSound;  // for a car asset without an engine note of its own
  Ref<GameObject> carSlot;        // where the model and the engine sound are spawned
  Ref<ParticleSystem> smoke;      // sparks of the scraping tail; also switches the scrape sound
  Ref<GameObject> nitroParent;    // parent of the nitro flames
  glm::vec3 rotatingVector{1, 0, 0};  // local axis the wheels spin about

  // ---- State ----
  CarInfo carInfo;
  CarRaceFlow* gameManager = nullptr;  // the race flow; a default one stands in while unset
  bool ai = false;
  float currentSpeed = 0;          // mph, within 0..carInfo.MaxSpeed
  int currentTransmission = 1;     // 1..6
  // The last upshift, set before TransmisionChanged is raised for it.
  CarHelper::ShiftJudgement lastShift = CarHelper::ShiftJudgement::Regular;
  float maxTransferSpeed = 0;      // top speed of the current gear
  float currentTacho = 0;          // needle angle: 135 at rest, -70 at the gear's top
  float estimatedSpeed = 0;        // the speed the needle and RPM were last computed from
  float currentNitro = 0;          // seconds left; carInfo.nitroTime at start
  bool isNitro = false;
  float startNitroTimeout = 1;     // seconds between the artificial driver's nitro dice rolls
  float nitroCounterTime = 0;
  int randomNitroChance = 90;      // a roll of 0..99 must exceed this to fire nitro
  bool getReadyShown = false, shiftNowShown = false;
  bool isFinished = false;         // crossed the finish, or the race ended for this car: it brakes
  bool startDriving = false;       // set by the race flow at the first frame after "GO!"
  bool startChecked = false;
  bool opponentReacted = false;
  bool changeGearBlocked = false;  // the artificial driver waits out its shift delay
  std::optional<int> opponentRolloverGear;
  float opponentAngleReduction = 25;
  glm::vec3 desiredRotation{0.0f}, defaultBodyRotation{0.0f};
  glm::vec3 bodyRotation{0.0f};    // the pitching part's local Euler angles, as driven
  glm::vec3 drivingDirection{0.0f};
  float elapsed = 0;
  float currentAngle = 0;
  float actualCurrentAngle = 0;
  float overspeedingRotation = 0;  // -55..0
  float switchGearBodyRotation = 0;
  float speedInLastFrame = 0, currentAcceleration = 0;
  bool rolloverWarningShown = false;
  bool isSparking = false;
  bool isDestroyed = false;        // rolled over or disqualified: no more driving
  Ref<EngineSound> engineSound;
  Ref<Rigidbody> rigidbody;
  Ref<BoxCollider> collider;
  std::vector<Ref<ParticleSystem>> nitros;

  // ---- Events ----
  Event<int> TransmisionChanged;         // after every upshift, with the new gear
  static inline Event<> CarCrashed;      // 3 s after the player's rollover while the first tutorial part runs
  static inline Event<> CarIsAboutToFlip;  // every pitch update of the player's car past 35 degrees

  // ---- Called by the race flow and the HUD ----
  void EnableNitro();
  void PauseNitro();
  Routine ReactionRoutine(float reactionTime);
  void StartReactionRoutine(float reactionTime);
  void Finish();

  // ---- The model's own operations, open to callers ----
  void NextTransmission();
  void PreviousTransmission();
  void NextTransmissionWithPerfectShiftCheck();
  void CheckNextGear();
  void RandomNitroChance();
  void RotateCarBody(float rotationAngle);
  void DrivingRotation();
  void Driving();
  void StopDriving();
  void Rollover();
  void Flip();
  void EnableSparks(bool enabled);
  void HideNitroUI();
  int CalculateRPM() const;
  void CalculateTachometerArrowAngle(float speed);
  void ShowNitroArrowAngle();
  void ShowSpeedometerArrowAngle(float speed);
  void RotateWheels();
  // Turns the body part and the wheels to the pitch and spin driven since the last call.
  void ApplyPose();
  void CalculateNitro();
  Routine AddSpeedAfterPerfectShift();
  Routine AddSpeedAfterBadShift();
  Routine AddRotationAfterPerfectShift();
  Routine RolloverWarningRoutine();

  // ---- Lifecycle ----
  // Once, after the race flow has filled the car: rigid body, collider, gear top, volumes.
  void Start() override;
  // Every physics step (0.02 s of game time; none while paused by the time scale).
  void FixedUpdate() override;
  // Every frame, when frames are drawn: the pose of the body part and the wheels.
  void Update() override;

 private:
  CarRaceFlow& Flow() { return gameManager ? *gameManager : inertFlow; }
  const Opponent& DriverDefinition() const;
  int RpmAt(float gearFraction) const;  // CalculateRPM with the needle's fraction of the gear known
  void PreStartCheck();
  void Move(float dt);
  void SetNitroEffects(bool on);  // flames and sound
  void SetNitroFlames(bool on);
  void StopNitroSound();
  void ClearSmoke();
  void EnableTrails();
  void SetEngineSound(float masterVolume, int rpm);
  void SetVolume(const Ref<AudioSource>& source, float volume);
  Routine ChaseSpeed(float target);
  Routine EnableColliderAfter(float seconds);

  CarRaceFlow inertFlow;
  RoutineHandle rolloverWarning;
  // The body pitch and the wheel spin are only seen when a frame is drawn: the physics step keeps
  // them as numbers and the transforms turn once a drawn frame (and when the car is thrown).
  bool posesDrawn = false;
  bool bodyTurned = false;  // bodyRotation differs from the part's rotation
  float wheelSpin = 0;      // degrees about rotatingVector not yet given to the wheels
};

}  // namespace td
