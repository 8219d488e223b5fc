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
#include <ctime>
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

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs a race frame per iteration once both cars are racing; `frame` gets the wall time of each,
// finished on the GPU, and the CPU time of all the process's threads in it (a software rasteriser's
// included: a figure that holds on a loaded machine).
template <typename PerFrame>
void RaceFrames(benchmark::State& state, bool measurePasses, PerFrame frame) {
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
  Renderer::Get()->measurePasses = measurePasses;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::clock_t c0 = std::clock();
    app.RunFrame();
    glFinish();
    frame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
          1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC, Renderer::Get()->stats());
  }
  Log::SetQuiet(false);
}

void BM_RaceFrame(benchmark::State& state) {
  std::vector<double> ms, cpu;
  double overlayPixels = 0, overlayDraws = 0, uploads = 0;
  std::vector<double> uploadMs;
  RenderStats last;
  RaceFrames(state, false, [&](double frameMs, double cpuMs, const RenderStats& stats) {
    ms.push_back(frameMs);
    uploads += stats.textureUploads;
    if (stats.textureUploads) uploadMs.push_back(frameMs);
    cpu.push_back(cpuMs);
    overlayPixels += static_cast<double>(stats.overlayPixels);
    overlayDraws += stats.overlayDrawCalls;
    last = stats;
  });
  if (ms.empty()) return;
  state.counters["cpu_ms"] = Median(cpu);
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
  state.counters["drawCalls"] = last.drawCalls;
  state.counters["triangles"] = last.triangles;
  // Load-independent figures of the overlay, per frame on average: the pixels its quads cover, in
  // screens, and its draw calls.
  const double frames = static_cast<double>(ms.size());
  state.counters["overlayScreens"] =
      overlayPixels / frames / (static_cast<double>(state.range(0)) * static_cast<double>(state.range(1)));
  state.counters["overlayDraws"] = overlayDraws / frames;
  state.counters["overlayCommands"] = last.overlayCommands;
  // Bitmaps sent to the GPU during the race, and the slowest frame that sent any.
  state.counters["textureUploads"] = uploads;
  state.counters["uploadFrames"] = static_cast<double>(uploadMs.size());
  state.counters["slowestUploadFrame_ms"] = uploadMs.empty() ? 0 : *std::max_element(uploadMs.begin(), uploadMs.end());
}

// Where a frame's time goes: medians of the 3D scene's and the overlay's time, each finished on the
// GPU, the CPU time of all threads in each (a software rasteriser's included) and the fragments
// each shades (the last two hold on a loaded machine).
void BM_RaceFramePasses(benchmark::State& state) {
  std::vector<double> scene, overlay, sceneCpu, overlayCpu, sceneFragments, overlayFragments;
  RaceFrames(state, true, [&](double, double, const RenderStats& s) {
    scene.push_back(s.sceneMs);
    overlay.push_back(s.overlayMs);
    sceneCpu.push_back(s.sceneCpuMs);
    overlayCpu.push_back(s.overlayCpuMs);
    sceneFragments.push_back(static_cast<double>(s.sceneFragments));
    overlayFragments.push_back(static_cast<double>(s.overlayFragments));
  });
  state.counters["scene_ms"] = Median(scene);
  state.counters["overlay_ms"] = Median(overlay);
  state.counters["scene_cpu_ms"] = Median(sceneCpu);
  state.counters["overlay_cpu_ms"] = Median(overlayCpu);
  state.counters["scene_Mfrag"] = Median(sceneFragments) / 1e6;
  state.counters["overlay_Mfrag"] = Median(overlayFragments) / 1e6;
}

BENCHMARK(BM_RaceFrame)->Args({1280, 720, 0})->Args({1920, 1080, 0})->Args({1280, 720, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);
BENCHMARK(BM_RaceFramePasses)->Args({1280, 720, 0})->Args({1920, 1080, 0})->Args({1280, 720, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
