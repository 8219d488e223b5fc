#include "game/race/game_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/data/strip_rules.h"
#include "game/shell/game_actions.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/follow_camera.h"
#include "game/race/chase_feel.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "game/shell/audio_manager.h"
#include "game/shell/loading_view.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"
#include "game/race/car_helper.h"
#include "game/race/defined_strings.h"
#include "game/race/ghost_run.h"
#include "engine/feedback/feedback_player.h"
#include "game/race/hud/effect_disabler.h"
#include "game/race/hud/gas_pedal.h"
#include "game/race/hud/nitro_pedal.h"
#include "game/race/hud/race_progress_slider.h"
#include "game/race/hud/tachometer.h"
#include "game/race/opponent.h"
#include "game/race/parameters.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/race/race_mode.h"
#include "game/race/spawn_point.h"

namespace td {

Ref<GameManager> GameManager::instance;

namespace {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

bool Is(const std::string& raceType, const char* name) { return raceType == name; }

// Seconds "GO!" stays up for a player who has not launched yet.
constexpr float kGoShownFor = 2.0f;

// Seconds the finish camera takes to swing across and up; along the strip it keeps its lead.
constexpr float finishCameraLag = 1.4f;
// Metres ahead of the player's car the finish camera stands when it takes over, and the lead it
// closes to over the seconds after: the car comes up towards it as it crosses and brakes.
constexpr float kFinishLeadFrom = 24, kFinishLeadTo = 11, kFinishCloseIn = 2.5f;
// Metres above the car the finish camera looks at: the car stands in the lower middle, under the
// result banner.
constexpr float kFinishLookHeight = 1.9f;

}  // namespace

GameManager* GameManager::Instance() {
  if (!instance) instance = FindObjectOfType<GameManager>(true);
  return instance.get();
}

// ---- Phases ----

bool GameManager::MoveTo(RacePhase next) {
  if (!CanMove(phase, next)) return false;
  phase = next;
  // The countdown's "GO!" and the driving messages belong to the race: its end takes them away
  // (a "Shift now!" must not outlive a rollover, nor "GO!" stand under the result banner).
  if (next == RacePhase::Finished || next == RacePhase::Result) ClearRaceMessages();
  return true;
}

// ---- Set-up ----

void GameManager::Awake() {
  instance = this;
  pedals += GasPedal::IsPressed.Subscribe([this](bool pressed) { PressGas(pressed); });
  pedals += NitroPedal::IsPressed.Subscribe([this](bool enabled) { EnableNitro(enabled); });
  restartRequest = RaceManager::RestartRequested.Subscribe([this] { Restart(); });

  if (hud.tachometer) {
    hud.tachometer->UpdateGear(0);
    hud.tachometer->UpdateSpeed(0);
  }

  if (!RaceManager::currentRaceData) {
    Log::Warning("GameManager: no race was started; racing a default quarter mile");
    RaceManager::currentRaceData = std::make_shared<RaceData>();
  }
  const RaceData& race = *RaceManager::currentRaceData;
  if (flagsParent) flagsParent->transform.localPosition = {0, 0, strip::FinishZ(race.raceLength)};

  playerSettingsManager = Managers::FindManager<PlayerSettingsManager>();
  isTutorial = Is(RaceManager::raceType, DefinedStrings::Tutorial);
  RaceMode& mode = RaceModes::Current();
  LoadingPlayerPanel* playerPanel = hud.loadingView ? hud.loadingView->playerPanel.get() : nullptr;
  LoadingPlayerPanel* opponentPanel = hud.loadingView ? hud.loadingView->opponentPanel.get() : nullptr;
  if (!isTutorial) {
    if (playerPanel) playerPanel->HideIndicators();
    if (opponentPanel) opponentPanel->HideIndicators();
  }
  if (hud.loadingView) {
    hud.loadingView->HideStuffForTutorial(isTutorial);
    mode.ShowLoading(*hud.loadingView, RaceManager::raceType);
  }
  if (isTutorial) return;
  mode.DecorateHud(hud);

  switch (race.enviroSide) {
    case RaceData::EnviroSide::Inverted: isEnviroInverted = true; break;
    case RaceData::EnviroSide::Random: isEnviroInverted = Random::value() > 0.5f; break;
    case RaceData::EnviroSide::Regular: isEnviroInverted = false; break;
  }
  if (isEnviroInverted) {
    std::swap(playerSpawnPoint, opponentSpawnPoint);
    for (SpawnPoint* point : {playerSpawnPoint.get(), opponentSpawnPoint.get()})
      if (point) point->transform().Translate(point->transform().right() * strip::kLaneWidth);
    std::swap(hud.playerProgress, hud.opponentProgress);
    if (FollowCamera* follow = virtualCamera.get()) {
      follow->transform().SetPosition({13.05f, 1.2f, 333.52f});
      follow->transform().SetEulerAngles({16.69f, 575.4f, 0});
      // The chase stays behind the car on this lane too; only its lateral part is mirrored.
      follow->transposer.followOffset = {1, chase_view::kHeight, -chase_view::kDistance};
    }
  }

  currentOpponent = mode.ChooseOpponent(race.opponent);
  lights = mode.Lights();

  CarsManager* cars = carsManager;
  if (playerPanel && selectedCar && selectedCar->Value()) {
    CarData& car = *selectedCar->Value();
    playerPanel->SetPlayer("You", car.carAssetKey, car.GetScore());
    if (cars && playerPanel->carPicture) cars->SetSpriteOnImage(playerPanel->carPicture.get(), car);
  }
  if (opponentPanel && currentOpponent) {
    std::shared_ptr<CarData> car = currentOpponent->GetCarData();
    opponentPanel->SetPlayer(currentOpponent->opponentName, car->carAssetKey, car->GetScore());
    if (cars && opponentPanel->carPicture) cars->SetSpriteOnImage(opponentPanel->carPicture.get(), *car);
  }
}

void GameManager::Start() { StartRoutine(StartUp()); }

Routine GameManager::StartUp() {
  co_await NextFrame();
  Messages::SendGameEvent("ShowHUD");
  co_await WaitForSeconds(0.5f);
  // The follow camera's offset part is the transposer of the rig's follow camera; nothing to look up.
  if (mainCamera) mainCamera->allowMSAA = Parameters::AntiAliasingEnabled();
  if (EffectDisabler::IsWeakDevice(DeviceProfile::Current())) {
    if (virtualCamera) virtualCamera->farClipPlane = 160;
    if (mainCamera) mainCamera->allowMSAA = false;
  }
  GameObject* temp = GameObject::Create("temp");
  temp->SetActive(false);
  tempCarTransform = temp;
  LoadGame();
}

void GameManager::LoadGame() {
  if (startCamera) startCamera->SetActive(false);
  if (virtualCamera) virtualCamera->gameObject()->SetActive(true);
  if (!playerSpawnPoint || !opponentSpawnPoint) {
    Log::Warning("There are not spawn points in the scene. Set them in the [GameManager] script.");
    return;
  }
  LoadPlayer();
  if (isTutorial) {
    if (RaceProgressSlider* marker = hud.playerProgress.get()) {
      marker->UpdateProgress(0);
      marker->gameObject()->SetActive(false);
    }
  } else {
    LoadOpponent();
  }
  MoveTo(RacePhase::Countdown);
}

// ---- Pedals and keys ----

void GameManager::PressGas(bool pressed) { pressGas = pressed; }

void GameManager::EnableNitro(bool enabled) {
  if (enabled)
    EnableNitro();
  else
    PauseNitro();
}

void GameManager::EnableNitro() {
  if (gameStarted && playerController) playerController->EnableNitro();
}

void GameManager::PauseNitro() {
  if (gameStarted && playerController) playerController->PauseNitro();
}

// ---- The frame ----

void GameManager::Update() {
  CarController* player = playerController.get();
  if (player && player->isDestroyed) return;
  const float dt = Time::deltaTime();

  if (playerMoved && !pressGas && player && player->currentTransmission <= 5 && !hasPlayerFinished)
    changingGearsTime += dt;

  if (!ReadKeys()) return;

  CarController* opponent = opponentController.get();
  if (!player || (!opponent && !isTutorial)) return;

  if (GameActions::Back().Pressed()) Pause();

  // "GO!" gives way to the launch prompt when the player waits.
  if (phase == RacePhase::Racing && !playerMoved && playerTime > kGoShownFor) ClearCountdownText();

  if (gameStarted && !hasPlayerFinished) playerTime += dt;
  if (rivalGreen && !hasOpponentFinished) opponentTime += dt;
  // A rival that starts later waits for its light on the player's clock.
  if (gameStarted && !rivalGreen && playerTime >= lights.rivalOffset) ReleaseRival();
  UpdateStartTree();

  const glm::vec3 finish = finishFlag ? finishFlag->transform.position() : glm::vec3(0.0f);
  const float toFinish = CarHelper::Distance(GetCorrectTransform(*player), finish);
  const float fromStart = CarHelper::Distance(GetCorrectTransform(*player), playerSpawnPoint->transform().position());
  float lead = fromStart / 20;
  float opponentToFinish = 100;
  if (!isTutorial) {
    const float opponentFromStart =
        CarHelper::Distance(GetCorrectTransform(*opponent), opponentSpawnPoint->transform().position());
    lead = opponentFromStart - fromStart;
    UpdateCamera(lead);
    opponentToFinish = CarHelper::Distance(GetCorrectTransform(*opponent), finish);
    distanceBetweenOpponentAndStart = -opponentFromStart;
  } else {
    UpdateCamera(lead);
  }

  if (toFinish <= 25 && !hasPlayerAlmostFinished) {
    hasPlayerAlmostFinished = true;
    SetFinishCamera();
  } else if (hasPlayerAlmostFinished) {
    UpdateFinishCamera(dt);
  }
  const TimeState& clock = Engine::Current().time;
  if (toFinish <= 1 && !hasPlayerFinished) {
    playerTime -= CarHelper::TimePastLine(1 - toFinish, player->currentSpeed, clock.fixedDeltaTime, clock.stepsThisFrame);
    RaceManager::raceStats.playerFinishSpeed = player->currentSpeed;
    GameOver();
    if (hud.finishFeedback) hud.finishFeedback->Play();
  }
  if (opponentToFinish <= 1 && opponent && !hasOpponentFinished) {
    RaceManager::raceStats.opponentFinishSpeed = opponent->currentSpeed;
    opponentTime -=
        CarHelper::TimePastLine(1 - opponentToFinish, opponent->currentSpeed, clock.fixedDeltaTime, clock.stepsThisFrame);
    RaceManager::raceStats.opponentTime = opponentTime;
    hasOpponentFinished = true;
    opponent->Finish();
  }

  for (CarController* car : {player, opponent})
    if (car && !car->startDriving && (car == player ? gameStarted : rivalGreen)) {
      car->currentSpeed = 0;
      car->startDriving = true;
    }
  if (!gameStarted && phase < RacePhase::Finished) Countdown();

  if (RaceProgressSlider* marker = hud.opponentProgress.get())
    marker->UpdateProgress(startPlayerDistance != 0 ? std::abs(fromStart) / startPlayerDistance : 0);
  if (opponent && !opponent->isDestroyed)
    if (RaceProgressSlider* marker = hud.playerProgress.get())
      marker->UpdateProgress(startOpponentDistance != 0
                                 ? std::abs(distanceBetweenOpponentAndStart) / startOpponentDistance
                                 : 0);
}

bool GameManager::ReadKeys() {
  if (GameActions::DevelopmentKeys() && GameActions::DebugWin().Pressed()) {
    if (isTutorial) {
      if (RaceFlowLinks::Get().ForceEndPart) RaceFlowLinks::Get().ForceEndPart("1_BasicSteeringPart");
      RaceManager::isLocalPlayerWinner = true;
      RaceManager::forceQuit = true;
      Messages::SendGameEvent("Finish");
      Exit();
      return false;
    }
    ShowMenu(true);
  }
  // The keys press the on-screen pedals, so the pedal lights up whichever way it is pressed.
  if (GameActions::Nitro().Pressed()) NitroPedal::IsPressed.Invoke(true);
  if (GameActions::Nitro().Released()) NitroPedal::IsPressed.Invoke(false);
  if (GameActions::Gas().Pressed()) GasPedal::IsPressed.Invoke(true);
  if (GameActions::Gas().Released()) GasPedal::IsPressed.Invoke(false);
  return true;
}

void GameManager::UpdateCamera(float lead) {
  FollowCamera* follow = virtualCamera.get();
  if (!follow) return;
  const float dt = Time::deltaTime();
  const float c1 = std::clamp(lead < 0 ? lead / 3 : lead, -12.0f, 20.0f);
  // The camera drifts sideways, away from the rival's lane while the rival leads; on the inverted
  // side the rival's lane is on the car's other side, so the drift is mirrored. It always rides
  // behind the car.
  const float c2 = std::clamp(c1, -8.0f, 14.0f) * (isEnviroInverted ? -1.0f : 1.0f);
  glm::vec3& offset = follow->transposer.followOffset;
  if (std::abs(offset.x - c2) > 0.5f) offset = {MoveTowards(offset.x, c2, dt), chase_view::kHeight, -chase_view::kDistance};
  const float k = c1 > 0 ? 32.0f : 15.0f;
  const float target = 36 + (k - 36) * std::min(std::abs(c1) / 10, 1.0f);
  if (std::abs(follow->fieldOfView - target) > 1) follow->fieldOfView = MoveTowards(follow->fieldOfView, target, dt);
}

void GameManager::SetFinishCamera() {
  if (GameObject* camera = finishCamera.get()) {
    camera->SetActive(true);
    // Down the strip from the player's car, on the side away from the rival, looking back: both
    // cars come over the line towards the camera, and it drifts on with the player's car as that
    // brakes, to stand before it when it stops under the result banner.
    if (auto* rig = camera->GetComponent<FollowCamera>(); rig && playerController) {
      rig->transposer.bindingMode = FollowCamera::Transposer::BindingMode::WorldSpace;
      // Rigid along the strip (z), or at these speeds the car would overtake its camera.
      rig->transposer.damping = {finishCameraLag, finishCameraLag, 0};
      rig->lookAtOffset = {0, kFinishLookHeight, 0};
      rig->Follow(playerController->gameObject());
      rig->LookAt(playerController->gameObject());
    }
  }
  finishCameraTime = 0;
  UpdateFinishCamera(0);
  if (finishBillboard) finishBillboard->transform.SetLocalEulerAngles({0, 90, 0});
}

void GameManager::UpdateFinishCamera(float dt) {
  GameObject* camera = finishCamera.get();
  auto* rig = camera ? camera->GetComponent<FollowCamera>() : nullptr;
  if (!rig || !playerController) return;
  finishCameraTime += dt;
  const float t = std::clamp(finishCameraTime / kFinishCloseIn, 0.0f, 1.0f);
  const float lead = kFinishLeadFrom + (kFinishLeadTo - kFinishLeadFrom) * t * t * (3 - 2 * t);
  const glm::vec3 ahead = glm::normalize(playerController->drivingDirection);
  rig->transposer.followOffset = glm::vec3(isEnviroInverted ? 3.2f : -3.2f, 2.2f, 0) + ahead * lead;
}

// ---- Countdown ----

bool GameManager::CameraSettling() const {
  const Camera* camera = mainCamera.get();
  const CameraBrain* brain = camera ? camera->GetComponent<CameraBrain>() : nullptr;
  if (!brain || !virtualCamera || !virtualCamera->gameObject()->activeInHierarchy()) return false;
  return brain->isBlending() || brain->activeVirtualCamera() != virtualCamera.get();
}

void GameManager::Countdown() {
  if (isTutorial && !isTutorialTriggered && currentTimerValue < 1e-4f) {
    if (RaceFlowLinks::Get().StartGameplayTutorial) RaceFlowLinks::Get().StartGameplayTutorial();
    isWaitingForStart = true;
    isTutorialTriggered = true;
    if (hud.preGameTimer) hud.preGameTimer->SetText("");
    if (hud.preGameTimeFrame) hud.preGameTimeFrame->SetActive(false);
    return;
  }
  if (isWaitingForStart) return;
  // The count starts once the view has come to rest behind the cars, never over a moving shot.
  if (currentTimerValue == 0 && CameraSettling()) return;

  if (currentTimerValue < 0.1f && Time::timeScale() != 0 && !countdownPlayed) {
    InvokeRealtime(150, [crowd = !playerWarned] {
      AudioManager::Play("countdown", 0.85f);
      if (crowd) AudioManager::Play("crowd", 0.5f);  // the stands wait through the first countdown only
    });
    countdownPlayed = true;
    // Cleared again so that a countdown restarted by the warning plays its sound once more.
    InvokeRealtime(300, [this] { countdownPlayed = false; });
  }
  currentTimerValue += Time::deltaTime();
  const float remaining = static_cast<float>(startGameTimerValue) + PlayerLightDelay() - currentTimerValue;
  // A rival that starts first goes while the player's countdown still runs.
  if (!rivalGreen && lights.rivalOffset < 0 && remaining <= PlayerLightDelay()) ReleaseRival();
  if (remaining <= 0) {
    if (hud.preGameTimer) hud.preGameTimer->SetText("GO!");
    StartRace();
  } else if (hud.preGameTimer) {
    hud.preGameTimer->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
  }
}

void GameManager::StartRace() {
  // The cars read "GO!" from the shared flag, which also follows a countdown the debug win key
  // already ended.
  gameStarted = true;
  MoveTo(RacePhase::Racing);
  if (hud.launchPrompt && !isTutorial) hud.launchPrompt->Show(true);
  Messages::SendGameEvent("StartRace");
  if (lights.rivalOffset == 0) ReleaseRival();
}

void GameManager::ReleaseRival() {
  rivalGreen = true;
  // Once one driver has gone the countdown cannot start again: the next early press is a red light.
  if (!gameStarted) playerWarned = true;
  CarController* opponent = opponentController.get();
  if (!opponent || !currentOpponent) return;
  if (const GhostRun* ghost = RaceModes::Current().Ghost()) {
    // The ghost's reaction is in its recorded run.
    opponent->opponentReacted = true;
    RaceManager::raceStats.opponentReactionTime = ghost->reaction;
    return;
  }
  opponent->StartReactionRoutine(
      Random::Range(currentOpponent->minimumReactionTime, currentOpponent->maximumReactionTime));
}

void GameManager::UpdateStartTree() {
  StartTree* lamps = hud.startTree.get();
  if (!lamps) return;
  const float toPlayer =
      gameStarted ? -playerTime : static_cast<float>(startGameTimerValue) + PlayerLightDelay() - currentTimerValue;
  const float toRival = toPlayer + lights.rivalOffset;
  // The tree stays up a moment after the second light, so the player sees both have gone.
  const bool wanted = lights.rivalOffset != 0 && phase < RacePhase::Finished && std::max(toPlayer, toRival) > -2;
  if (!wanted) {
    if (lamps->gameObject()->activeSelf()) lamps->Hide();
    return;
  }
  lamps->Show(toPlayer, toRival, PlayerLightDelay(), std::max(lights.rivalOffset, 0.0f));
}

// ---- Pause, restart, leaving ----

void GameManager::Pause() {
  if (playerController && playerController->isDestroyed) return;
  AudioSystem* audio = AudioSystem::Get();
  if (pause) {
    Messages::SendGameEvent("Unpause");
    if (gameStarted && hud.preGameTimeFrame) hud.preGameTimeFrame->SetActive(false);
    pause = false;
    Time::SetTimeScale(1);
    if (audio) audio->SetListenerPause(false);
  } else {
    Messages::SendGameEvent("Pause");
    pause = true;
    Time::SetTimeScale(0);
    if (audio) audio->SetListenerPause(true);
  }
}

void GameManager::PauseExit() {
  RaceManager::isLocalPlayerWinner = false;
  RaceManager::forceQuit = true;
  Exit();
}

void GameManager::Restart() {
  Time::SetTimeScale(1);
  InvokeRealtime(100, [] {
    SceneManager& scenes = Engine::Current().scenes;
    if (Scene* active = scenes.GetActiveScene()) scenes.LoadScene(active->name);
  });
}

void GameManager::Exit() {
  MoveTo(RacePhase::Left);
  StopAllRoutines();
  Time::SetTimeScale(1);
  RaceModes::Current().OnLeave();
  Messages::SendGameEvent("EndRace");
}

void GameManager::OnDestroy() {
  if (AudioSystem* audio = AudioSystem::Get()) audio->SetListenerPause(false);
  pedals.Clear();
  restartRequest.Reset();
  if (instance.get() == this) instance.reset();
}

// ---- Tutorial hooks ----

void GameManager::ShowTutorialFalstart() {
  currentTimerValue = 0;
  AudioManager::Stop("countdown");
}

void GameManager::ShowTutorialLateStart() {
  currentTimerValue = 0;
  gameStarted = false;
  MoveTo(RacePhase::Countdown);
  Messages::SendGameEvent("TutorialLateStart");
}

void GameManager::TutorialEnableStart() {
  isWaitingForStart = false;
  if (hud.preGameTimeFrame) hud.preGameTimeFrame->SetActive(true);
}

}  // namespace td
