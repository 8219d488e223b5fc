#include "game/garage/predicted_times.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/strip_rules.h"
#include "game/race/car_controller.h"
#include "game/race/car_race_flow.h"
#include "game/race/parameters.h"
#include "game/race/race_manager.h"

namespace td {

namespace {

constexpr float kStep = 0.02f;           // one physics step per frame, so a time is steps x kStep
constexpr int kMaxSteps = 60 * 50;       // a minute: a car that has not finished by then never will
constexpr float kSafeNoseAngle = -30.0f; // lifts off above this pitch, well before the flip warnings

// The race flow of a forecast: the clock starts at "GO!" and every call the car makes goes nowhere.
class SilentFlow : public Component, public CarRaceFlow {};

// Steps the car to each distance (scene units down the strip) and returns the steps each one took
// (kMaxSteps + 1 for one not reached). The nitro fires at `nitroStep` (never when negative).
std::vector<int> StepsToReach(const CarInfo& info, const std::vector<float>& distances, int nitroStep) {
  Engine engine(std::make_unique<ManualClock>(), Engine::Nested{});
  ManualClock& clock = *engine.manualClock();
  engine.scenes.CreateScene("Forecast");
  SilentFlow* flow = GameObject::Create("Flow")->AddComponent<SilentFlow>();
  CarController* car = nullptr;
  {
    BuildScope scope;
    GameObject* body = GameObject::Create("Car");
    car = body->AddComponent<CarController>();
    car->rotationPart = GameObject::Create("Body", body);
    car->carInfo = info;
    car->gameManager = flow;
    car->drivingDirection = {0, 0, 1};
  }
  const auto frame = [&] {
    clock.Advance(kStep);
    engine.Step();
  };
  frame();  // the car starts
  flow->gameStarted = true;
  car->startDriving = true;
  flow->pressGas = true;
  std::vector<int> reached(distances.size(), kMaxSteps + 1);
  size_t next = 0;
  for (int step = 1; step <= kMaxSteps && next < distances.size() && !car->isDestroyed; ++step) {
    if (step == nitroStep) car->EnableNitro();
    const bool inWindow = car->currentTransmission <= 5 && car->currentTacho < strip::kPerfectShiftEarly - 2 &&
                          car->currentTacho > strip::kPerfectShiftLate + 2;
    const bool noseHigh = car->currentAngle < kSafeNoseAngle;
    flow->pressGas = !noseHigh && !(inWindow && flow->pressGas);
    frame();
    while (next < distances.size() && car->transform().position().z >= distances[next]) reached[next++] = step;
  }
  return reached;
}

}  // namespace

PredictedTimesService& PredictedTimesService::Instance() {
  static PredictedTimesService service;
  return service;
}

float PredictedTimesService::RaceTime(const CarInfo& info, int raceLength) {
  // The model writes the race's statistics as it drives; the real race's stay as they were.
  const RaceStats kept = RaceManager::raceStats;
  const float distance = strip::kFinishPerRaceUnit * static_cast<float>(raceLength);
  const int plain = StepsToReach(info, {distance}, -1).front();
  int best = plain;
  // Nitro pays most in the top gears: burnt out exactly at the line it is spent where it helps.
  const int nitroSteps = static_cast<int>(std::lround(info.nitroTime / kStep));
  if (plain <= kMaxSteps && nitroSteps > 0)
    best = std::min(best, StepsToReach(info, {distance}, std::max(1, plain - nitroSteps)).front());
  RaceManager::raceStats = kept;
  return best > kMaxSteps ? 0.0f : static_cast<float>(best) * kStep;
}

PredictedTimes PredictedTimesService::Predict(CarData& car) {
  std::string key = car.carAssetKey;
  for (const UpgradeData& u : car.upgrades) key += "|" + u.upgradeKey + "=" + std::to_string(u.upgradeLevel);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const CarInfo info = CarHelper::CreateCarInfo(car, CarCatalogue::Current().raceStats, false);
  const PredictedTimes times{RaceTime(info, 250), RaceTime(info, 500)};
  ++simulated;
  if (cache.size() >= kMaxCached) cache.clear();
  cache.emplace(std::move(key), times);
  return times;
}

}  // namespace td
