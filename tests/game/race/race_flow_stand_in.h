#pragma once
// A minimal race flow for driving cars in tests: one engine with a manual clock, a scene, the
// player's car and optionally the opponent's, a countdown that the test ends with Go(), the race
// clocks, and a record of every call the cars make on the race flow, the HUD and the rest.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/race/car_controller.h"
#include "game/race/hud/driving_messages.h"

namespace td::test {

class RaceFlowStandIn : public Component, public CarRaceFlow {
 public:
  std::vector<std::string> messages;  // message-line texts, in order
  glm::vec4 lastMessageColor{0.0f};
  std::vector<std::string> calls;     // every other call, by name
  int rpm = -1, gear = -1, speed = -1;
  float nitro = -1;
  Ref<CarController> player;

  // ---- The race flow's side of a race ----
  // "GO!": the clocks run, the cars may move from the next frame, the opponent starts reacting.
  void Go(float opponentReactionTime = 0) {
    gameStarted = true;
    if (CarController* o = opponentController.get()) o->StartReactionRoutine(opponentReactionTime);
  }
  // Every frame: clocks after "GO!", and a car not yet driving starts at rest.
  void Update() override {
    if (!gameStarted) return;
    playerTime += Time::deltaTime();
    opponentTime += Time::deltaTime();
    for (CarController* car : {player.get(), opponentController.get()})
      if (car && !car->startDriving) {
        car->currentSpeed = 0;
        car->startDriving = true;
      }
  }

  void CheckStart() override { calls.push_back("CheckStart"); }
  void ShowWarning() override {
    calls.push_back("ShowWarning");
    playerWarned = true;
  }
  void ShowFalstart() override { calls.push_back("ShowFalstart"); }
  void GameOver() override { calls.push_back("GameOver"); }
  void StartRoutineDisableGamePopup() override { calls.push_back("StartRoutineDisableGamePopup"); }
  // In the HUD's words, as the message line would show them.
  void ShowDrivingEvent(DrivingEvent event) override {
    const HudMessage message = DrivingMessage(event);
    messages.push_back(message.text);
    lastMessageColor = message.color;
  }
  void ClearMessage() override { calls.push_back("ClearMessage"); }
  void UpdateRPM(int value) override { rpm = value; }
  void UpdateGear(int value) override { gear = value; }
  void UpdateSpeed(int value) override { speed = value; }
  void UpdateNitro(float value) override { nitro = value; }
  void HideNitroPedal() override { calls.push_back("HideNitroPedal"); }
  void PlaySound(const std::string& clip, float) override { calls.push_back("sound " + clip); }
  void PlayUISound(const std::string& group, const std::string& name) override {
    calls.push_back("ui sound " + group + "/" + name);
  }
  void PlayFeedback(Feedback f) override { calls.push_back("feedback " + std::to_string(static_cast<int>(f))); }
  bool Called(const std::string& name) const {
    for (auto& c : calls)
      if (c == name) return true;
    return false;
  }
};

// The engine, the stand-in and the cars. Frames last 1/60 s of the manual clock unless told
// otherwise; physics steps run at 0.02 s inside them, as in the game.
class TestTrack {
 public:
  explicit TestTrack(CarInfo playerInfo = {}) {
    auto clock = std::make_unique<ManualClock>();
    manual = clock.get();
    engine = std::make_unique<Engine>(std::move(clock));
    engine->scenes.CreateScene("Gameplay");
    flow = GameObject::Create("GameManager")->AddComponent<RaceFlowStandIn>();
    player = SpawnCar("Player", playerInfo, false, {0, 0, 0});
    flow->player = player;
  }

  CarController* SpawnCar(const std::string& name, CarInfo info, bool ai, glm::vec3 position) {
    BuildScope scope;
    GameObject* car = GameObject::Create(name);
    car->transform.SetPosition(position);
    GameObject* body = GameObject::Create("Body", car);
    auto* c = car->AddComponent<CarController>();
    c->rotationPart = body;
    c->carInfo = info;
    c->ai = ai;
    c->gameManager = flow;
    c->drivingDirection = {0, 0, 1};
    return c;
  }
  CarController* SpawnOpponent(CarInfo info = {}) {
    CarController* o = SpawnCar("Opponent", info, true, {2.7f, 0, 0});
    flow->opponentController = o;
    return o;
  }

  void Frame(double seconds = 1.0 / 60.0) {
    manual->Advance(seconds);
    engine->Step();
  }
  void Seconds(double seconds, double frame = 1.0 / 60.0) {
    for (double t = 0; t < seconds - 1e-9; t += frame) Frame(frame);
  }
  // Frames of exactly one physics step each, for per-step arithmetic.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Frame(0.02);
  }

  std::unique_ptr<Engine> engine;
  ManualClock* manual = nullptr;
  RaceFlowStandIn* flow = nullptr;
  CarController* player = nullptr;
};

}  // namespace td::test
