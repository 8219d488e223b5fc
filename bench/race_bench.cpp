// Whole races through the real race scene, headless on the manual clock, with the perfect bot at
// the pedals: races per second, from the menus' start to the menus again, a quarter mile and a mile.
// And the good bot's whole journey through the career from a new profile, menus, waits and all.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/log.h"
#include "game/app/game_app.h"
#include "tests/support/temp_dir.h"
#include "game/app/commands/journey.h"
#include "game/app/commands/race_session.h"
#include "game/app/commands/sim_driver.h"
#include "game/race/race_manager.h"

namespace td {
namespace {

// The race state is static and outlives a game: a race the last run left uncollected would put its
// result screen over the first race of the next.
void ForgetLastRace() {
  RaceManager::raceStarted = false;
  RaceManager::currentRaceData.reset();
  RaceManager::raceType.clear();
}

void BM_SimulatedRace(benchmark::State& state) {
  ForgetLastRace();
  test::TempDir profile;
  GameOptions options;
  options.tutorial = false;  // a new profile straight to the menus
  options.dataDir = profile.path();
  options.headless = true;
  options.manualClock = true;
  options.audio = false;
  options.seed = 7;
  Log::SetQuiet(true);
  GameApp app(options);
  if (!app.Boot()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  RaceSetup setup;
  setup.length = static_cast<int>(state.range(0));
  RaceSession session(app);
  std::string error;
  if (!session.Prepare(setup, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Subscription seat = app.engine().scenes.sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
    if (scene.name == "Gameplay")
      GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named("perfect");
  });
  bool first = true;
  long frames = 0;
  for (auto _ : state) {
    if (first)
      session.StartFirstRace();
    else
      session.StartNextRace();
    first = false;
    const long before = app.engine().time.frameCount;
    RaceOutcome outcome = session.RunToResult();
    frames += app.engine().time.frameCount - before;
    if (!outcome.finished) state.SkipWithError("a race did not reach its result");
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_race"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  Log::SetQuiet(false);
}
BENCHMARK(BM_SimulatedRace)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_JourneyThroughTheCareer(benchmark::State& state) {
  Log::SetQuiet(true);
  long races = 0;
  for (auto _ : state) {
    ForgetLastRace();
    test::TempDir profile;
    GameOptions options;
    options.dataDir = profile.path();
    options.headless = true;
    options.manualClock = true;
    options.audio = false;
    options.seed = 1;
    GameApp app(options);
    if (!app.Boot()) {
      state.SkipWithError("the game did not boot");
      break;
    }
    JourneySettings settings;
    settings.skill = *DriverSkill::Named("good");
    const JourneyRecord record = Journey(app, settings).Run();
    if (record.stoppedBecause != "career-end") state.SkipWithError(("the journey stopped at " + record.stoppedBecause).c_str());
    for (const auto& [type, tally] : record.modes) races += tally.races;
    app.Shutdown();
  }
  state.counters["races_per_journey"] = benchmark::Counter(static_cast<double>(races) / state.iterations());
  Log::SetQuiet(false);
}
BENCHMARK(BM_JourneyThroughTheCareer)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
