#pragma once
// The single controller of the race scene. It reads the current race, sets the scene up (finish
// line, lane, loading panels), spawns both cars with their models, paints, nitro flames and engine
// sounds, runs the countdown and the start check, keeps both race clocks, measures progress and the
// finish, drives the follow camera, decides the winner, fills the race statistics, reports the
// result and hands over to the menus. The Gameplay scene builder creates it and wires its
// references; the cars' driving models call back into it; the HUD feeds the pedals in.
//
// Phases (RacePhase, moved in MoveTo only): loading (set-up, the start-up routine, the spawn) ->
// countdown (with the early-press warning and back) -> racing ("GO!") -> finished (GameOver) ->
// result (ShowMenu) -> left (Exit, "EndRace"). What differs by mode is asked of the race's RaceMode.
//
// File index:
//   game_manager.cpp         set-up, start-up, the frame, the countdown, pause and restart
//   game_manager_cars.cpp    spawning the cars and measuring distances
//   game_manager_result.cpp  early presses, the start check, the end of the race and the result
//   game_manager_hud.cpp     what the cars ask of the HUD, the sound, the haptics and the camera
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_variables.h"
#include "game/race/car_controller.h"
#include "game/race/car_race_flow.h"
#include "game/race/hud/race_hud.h"
#include "game/race/race_mode.h"
#include "game/race/race_phase.h"

namespace td {

class Camera;
class CarAsset;
class CarModel;
class CarsManager;
class PlayerSettingsManager;
class FollowCamera;
class Opponent;
class SpawnPoint;

class FinishSlowMotion;

class GameManager : public Component, public CarRaceFlow {
 public:
  // The race scene's GameManager: found in the loaded scenes on first use and whenever the cached
  // one was destroyed; nullptr outside a race.
  static GameManager* Instance();

  // ---- Scene settings (the Gameplay scene builder wires them; selectedCar is the boundary's) ----
  CarsManager* carsManager = nullptr;  // resolves the player's paint
  const CarBaseStatType* powerStatType = nullptr;
  const CarBaseStatType* accelerationStatType = nullptr;
  const CarBaseStatType* gearStatType = nullptr;
  const CarBaseStatType* gripStatType = nullptr;
  const CarBaseStatType* nitroStatType = nullptr;
  Ref<GameObject> flagsParent;      // moved to the finish at set-up
  Ref<GameObject> finishFlag;       // distances to the finish are measured to it
  Ref<GameObject> finishBillboard;  // turned when the finish camera starts
  Ref<SpawnPoint> playerSpawnPoint;
  Ref<SpawnPoint> opponentSpawnPoint;
  Ref<Camera> mainCamera;
  Ref<FollowCamera> virtualCamera;
  Ref<GameObject> startCamera;   // switched off at load
  Ref<GameObject> finishCamera;  // switched on near the finish
  Ref<FinishSlowMotion> slowMotion;  // a close finish's slow motion (none: no slow motion)
  // The HUD the race flow drives: countdown, message line, progress markers, tachometer, nitro,
  // loading and result views, and the feedback players (the names are the HUD's, see RaceHud).
  // On the inverted side playerProgress and opponentProgress are exchanged at set-up.
  RaceHud hud;

  // ---- State (the state the cars share lives in CarRaceFlow) ----
  RacePhase phase = RacePhase::Loading;
  Ref<CarController> playerController;
  PlayerSettingsManager* playerSettingsManager = nullptr;  // the vibration switch
  bool isTutorial = false;
  bool isEnviroInverted = false;
  Ref<GameObject> tempCarTransform;  // the hidden "temp" object distances are measured from
  float raceTrackLenght = 0;
  float startPlayerDistance = 0;
  float startOpponentDistance = 0;
  float distanceBetweenOpponentAndStart = 0;
  int startGameTimerValue = 3;
  float currentTimerValue = 0;
  bool countdownPlayed = false;
  bool isWaitingForStart = false;
  bool isTutorialTriggered = false;
  bool hasPlayerAlmostFinished = false;
  float finishCameraTime = 0;  // seconds since the finish camera took over
  bool hasPlayerFinished = false;
  bool hasOpponentFinished = false;
  bool playerMoved = false;         // the player has launched
  bool playerPerfectStart = false;
  bool playerGoodStart = false;
  float changingGearsTime = 0;      // seconds off the gas after the launch, gears 1 to 5
  // The mode's start lights, read at set-up. Each driver's race clock runs from its own light.
  StartLights lights;
  bool rivalGreen = false;          // the rival's light has dropped
  // Seconds the player's light drops after the first one (a staggered start with the rival first).
  float PlayerLightDelay() const { return lights.rivalOffset < 0 ? -lights.rivalOffset : 0.0f; }
  bool RivalGreen() const override { return rivalGreen; }

  // ---- The pedals and keys (HUD) ----
  void PressGas(bool pressed);
  void EnableNitro(bool enabled);
  void EnableNitro();
  void PauseNitro();
  // The pause toggle: the pause button and Escape.
  void Pause();
  // Leaving from the pause panel: no winner, forced quit.
  void PauseExit();
  // The same race again: the active scene reloads after 0.1 s of real time.
  void Restart();

  // ---- Called by the driving model ----
  void CheckStart() override;
  void ShowWarning() override;
  void ShowFalstart() override;
  void GameOver() override;
  void StartRoutineDisableGamePopup() override;
  void StopRoutineDisableGamePopup() override;
  void ShowDrivingEvent(DrivingEvent event) override;
  void ClearMessage() override;
  void ClearCountdownText() override;
  void UpdateRPM(int rpm) override;
  void UpdateGear(int gear) override;
  void UpdateSpeed(int speed) override;
  void UpdateNitro(float fraction0to1) override;
  void HideNitroPedal() override;
  void PlayFeedback(Feedback feedback) override;
  void StopFeedback(Feedback feedback) override;
  void PlaySound(const std::string& clipName, float volume) override;
  void PlayUISound(const std::string& group, const std::string& name) override;
  void Vibrate() override;
  void HapticPulse() override;
  void HapticFailure() override;
  void StopFollowingPlayer() override;
  bool IsTutorialPartFinished(const std::string& part) const override;

  // ---- Tutorial hooks ----
  void ShowTutorialFalstart();
  void ShowTutorialLateStart();
  void TutorialEnableStart();
  // Leaves the race scene ("EndRace").
  void Exit();

  // The car's transform turned by its rotationOffset: the frame all race distances are taken in.
  Transform& GetCorrectTransform(CarController& car);

  // ---- Lifecycle ----
  // Once, when the scene is built and wired: the set-up.
  void Awake() override;
  // Once, before the first frame: starts the start-up routine.
  void Start() override;
  // Every frame: clocks, keys, distances, camera, finish, start of driving, countdown, progress.
  void Update() override;
  // Once, when the race scene goes away: un-pauses the listener, drops the pedal listeners.
  void OnDestroy() override;

 private:
  Routine StartUp();
  void LoadGame();
  // The car asset gives the model template and the engine-sound template.
  Ref<CarController> InstantiateCar(SpawnPoint& spawnPoint, const CarAsset& carAsset, Ref<CarModel>& carModel);
  void LoadPlayer();
  void LoadOpponent();
  void SetOpponentsRolloverChance(CarController& car);
  void UpdateCamera(float lead);
  void SetFinishCamera();
  // Every frame after the finish camera took over: it closes in on the braking car.
  void UpdateFinishCamera(float dt);
  void Countdown();
  // The camera is still blending from the intro shot to the chase camera.
  bool CameraSettling() const;
  void StartRace();
  // The rival's light drops: its reaction starts, then its clock and its car.
  void ReleaseRival();
  // The start tree's lamps and the player's start offset, while the start is staggered.
  void UpdateStartTree();
  // The keyboard's pedals and the debug win key; false when the win key has left a tutorial race.
  bool ReadKeys();
  Routine DisableGamePopup();
  Routine ShowGameOverMenu();
  void PlayFinishSound();
  bool RivalCrashedOut() const;
  void ShowMenu(bool isLocalPlayerWinner);
  // Seconds the player's car crossed the line ahead of the rival's (negative: behind); nothing when
  // the race did not end on the line for both, or the rival stands still short of it.
  std::optional<float> FinishMargin() const;
  Routine LeaveAfterResult(bool isLocalPlayerWinner);
  // A real-time wait after the finish, stretched by the game time a close finish's slow motion
  // held back, so the same stretch of the race runs before it ends as without the slow motion.
  WaitUntil AfterFinish(double seconds) const;

  // The one place the phase changes; false (and no change) for a move the phases do not allow,
  // such as a second GameOver from a car that flips after crossing the line.
  bool MoveTo(RacePhase next);
  FeedbackPlayer* FeedbackOf(Feedback feedback) const;
  // The message line: the reaction time and the driving events; nothing once the race is over.
  void SetMessage(const std::string& text, const glm::vec4& color);
  // Empties the countdown line and the message line and stops the message timer.
  void ClearRaceMessages();

  std::shared_ptr<CarData> playerCarData;
  RoutineHandle disableGamePopup;
  Subscriptions pedals;
  Subscription restartRequest;
  static Ref<GameManager> instance;
};

}  // namespace td
