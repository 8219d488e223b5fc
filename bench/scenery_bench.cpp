// A race frame's scenery at 1280 x 720: the day or night city drawn through the follow camera while
// the car runs the mile at racing speed. Needs a display (run under xvfb-run for software GL); the
// counters give the draw calls and triangles of the last frame and the 99th percentile and worst
// frame times, GPU work included.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/scenes/scenery/scenery_preview.h"
#include "game/scenes/scenery/scenery_scenes.h"
#include "game/scenes/scenery/strip_layout.h"

namespace td {
namespace {

void BM_SceneryRaceFrame(benchmark::State& state) {
  const bool night = state.range(0) != 0, msaa = state.range(1) != 0;
  auto window = Window::Create({.width = 1280, .height = 720, .hidden = true, .vsync = false});
  if (!window) {
    state.SkipWithError("no display for a GL context");
    return;
  }
  Engine engine(std::make_unique<ManualClock>());
  Renderer* renderer = engine.AddSystem(std::make_unique<Renderer>(true));
  renderer->SetScreenSize({1280, 720});
  engine.scenes.Register(kDaySceneryName, 4, [](Scene& s) { BuildScenery(s, false); });
  engine.scenes.Register(kNightSceneryName, 5, [](Scene& s) { BuildScenery(s, true); });
  engine.scenes.Register(kSceneryPreviewName, -1, [night](Scene& s) { BuildSceneryPreview(s, night, SceneryView::Start); });
  engine.scenes.LoadSceneImmediate(kSceneryPreviewName);
  GameObject* car = engine.scenes.GetActiveScene()->Find("PlayerCar");
  // The race turns multisampling on or off by a setting; software GL pays about three times for it.
  engine.scenes.GetActiveScene()->Find("Main Camera")->GetComponent<Camera>()->allowMSAA = msaa;
  engine.scenes.GetActiveScene()->Find("Main Camera")->GetComponent<Camera>()->allowMSAA = msaa;

  constexpr float dt = 1.0f / 60.0f, speed = 70;  // metres per second, a fast mile
  const float finish = strip_layout::FinishZ(1000);
  float z = 0;
  auto frame = [&] {
    z -= speed * dt;
    if (z < finish) z = 0;
    car->transform.localPosition.z = z;
    engine.manualClock()->Advance(dt);
    engine.Step();
    glFinish();
  };
  for (int i = 0; i < 10; ++i) frame();  // the scenery loads, the GPU takes its copies

  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["draws"] = renderer->stats().drawCalls;
  state.counters["triangles"] = renderer->stats().triangles;
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_SceneryRaceFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"night", "msaa"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
