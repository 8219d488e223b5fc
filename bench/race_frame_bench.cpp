// A race frame as the player sees it: the race scene with its scenery and HUD, both cars driving (the
// perfect bot at the pedals), in a window on whatever GL the machine has (Mesa's llvmpipe under Xvfb
// here), each frame finished on the GPU. The figures are frame-time percentiles over a quarter mile.
// The third argument races the city by night (1) rather than by day (0).
// Run under a display, optionally with LP_NUM_THREADS=2 and --benchmark_filter=/1920:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_race_frame
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/app/commands/race_session.h"
#include "game/app/commands/sim_driver.h"
#include "game/app/game_app.h"
#include "game/race/game_manager.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

void BM_RaceFrame(benchmark::State& state) {
  test::TempDir dir;
  GameOptions o;
  o.tutorial = false;  // a new profile straight to the menus
  o.dataDir = dir.path();
  o.manualClock = true;
  o.seed = 3;
  o.windowWidth = static_cast<int>(state.range(0));
  o.windowHeight = static_cast<int>(state.range(1));
  Log::SetQuiet(true);
  GameApp app(o);
  if (!app.Boot() || !Renderer::Get()->hasGpu()) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  RaceSession session(app);
  std::string error;
  RaceSetup setup;
  setup.night = state.range(2) != 0;
  if (!session.Prepare(setup, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Subscription seat = app.engine().scenes.sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
    if (scene.name == "Gameplay")
      GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named("perfect");
  });
  session.StartFirstRace();
  auto racing = [] { return GameManager::Instance() && GameManager::Instance()->gameStarted; };
  for (int i = 0; i < 60 * 30 && !racing(); ++i) app.RunFrame();
  if (!racing()) {
    state.SkipWithError("the race did not start");
    return;
  }
  std::vector<double> ms;
  double overlayPixels = 0, overlayDraws = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    app.RunFrame();
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    overlayPixels += static_cast<double>(Renderer::Get()->stats().overlayPixels);
    overlayDraws += Renderer::Get()->stats().overlayDrawCalls;
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
  state.counters["drawCalls"] = Renderer::Get()->stats().drawCalls;
  state.counters["triangles"] = Renderer::Get()->stats().triangles;
  // Load-independent figures of the overlay, per frame on average: the pixels its quads cover, in
  // screens, and its draw calls.
  const double frames = static_cast<double>(ms.size());
  state.counters["overlayScreens"] = overlayPixels / frames / (static_cast<double>(o.windowWidth) * o.windowHeight);
  state.counters["overlayDraws"] = overlayDraws / frames;
  state.counters["overlayCommands"] = Renderer::Get()->stats().overlayCommands;
  Log::SetQuiet(false);
}
BENCHMARK(BM_RaceFrame)->Args({1280, 720, 0})->Args({1920, 1080, 0})->Args({1280, 720, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
