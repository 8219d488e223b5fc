// The driving model alone: both cars (a body and four wheels each) down one mile with no scene around
// them (no renderer, UI, sound or race scene), stepped at exactly one physics step a frame. The player shifts in the perfect
// window; the opponent drives itself.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "game/race/race_manager.h"
#include "game/data/strip_rules.h"
#include "tests/game/race/race_flow_stand_in.h"

namespace td {
namespace {

CarInfo BenchCar() {
  CarInfo info;
  info.MaxSpeed = 220;
  info.AccelerationFactor = 1.2f;
  info.GripFactor = 1.4f;
  return info;
}

void BM_DrivingModelMile(benchmark::State& state) {
  Log::SetQuiet(true);
  RaceManager::raceType = "QUICK RACE";
  RaceManager::currentRaceData = nullptr;
  const float mile = strip::kFinishPerRaceUnit * 1000;
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RaceManager::raceStats = RaceStats{};
    auto track = std::make_unique<test::TestTrack>(BenchCar());
    CarController& player = *track->player;
    CarController& rival = *track->SpawnOpponent(BenchCar());
    rival.randomNitroChance = 100;
    for (CarController* car : {&player, &rival})
      for (Ref<GameObject>& wheel : car->wheels) wheel = GameObject::Create("Wheel", car->gameObject());
    track->Steps(2);
    track->flow->Go();
    track->flow->pressGas = true;
    state.ResumeTiming();
    while ((player.transform().position().z < mile || rival.transform().position().z < mile) &&
           !player.isDestroyed && !rival.isDestroyed) {
      // Release inside the perfect window, press again on the next step.
      const bool inWindow = player.currentTacho < strip::kPerfectShiftEarly - 2 && player.currentTacho > strip::kPerfectShiftLate + 2;
      track->flow->pressGas = !(inWindow && track->flow->pressGas);
      track->Steps(1);
      ++steps;
    }
    state.PauseTiming();
    if (player.isDestroyed || rival.isDestroyed) state.SkipWithError("a car rolled over");
    track.reset();
    state.ResumeTiming();
  }
  state.counters["steps_per_mile"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
  Log::SetQuiet(false);
}
BENCHMARK(BM_DrivingModelMile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
