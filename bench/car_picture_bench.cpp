// The menu frame that renders one car thumbnail: loading the model (a different car each time, so
// it is rebuilt), painting it, rendering it into the rig's texture and reading it back, on top of
// the frame's own work (compare bench_menus' frame). Under a display: xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_car_pictures
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_factory.h"
#include "game/app/game_app.h"
#include "game/car_models/car_image_renderer.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/managers.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

// The game at 1280 x 720 in the menus, or nullptr without a GL context.
std::unique_ptr<GameApp> BootToMenus(const test::TempDir& dir) {
  GameOptions o;
  o.tutorial = false;  // a new profile straight to the menus
  o.dataDir = dir.path();
  o.manualClock = true;
  o.windowWidth = 1280;
  o.windowHeight = 720;
  auto app = std::make_unique<GameApp>(o);
  if (!app->Boot() || !Renderer::Get()->hasGpu()) return nullptr;
  for (int i = 0; i < 600 && Engine::Current().scenes.GetActiveScene()->buildIndex != 1; ++i) app->RunFrame();
  return app;
}

void Report(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

// The same menu frame with no thumbnail to render, for comparison.
void BM_MenuFrameAtRest(benchmark::State& state) {
  test::TempDir dir;
  auto app = BootToMenus(dir);
  if (!app) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    app->RunFrame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  Report(state, ms);
}
BENCHMARK(BM_MenuFrameAtRest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void BM_CarThumbnail(benchmark::State& state) {
  test::TempDir dir;
  auto app = BootToMenus(dir);
  if (!app) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  CarsManager* cars = Managers::FindManager<CarsManager>();
  auto* rig = FindObjectOfType<CarImageRenderer>(true);
  Image* image = ui::CreateImage(ui::CreateCanvas("Bench")->gameObject(), "Picture", {200, 100});
  std::vector<double> ms;
  size_t next = 0;
  for (auto _ : state) {
    CarData car(*cars->availableCars[next++ % cars->availableCars.size()]);
    state.PauseTiming();
    rig->cachedImages.erase(CarImageRenderer::GetImageKey(car));
    cars->SetSpriteOnImage(image, car);  // served in the next frame
    const int before = rig->renderCount();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    app->RunFrame();  // the whole frame that renders it, the menus' own work included
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    const bool rendered = rig->renderCount() == before + 1;
    app->RunFrame();  // the queue empties
    state.ResumeTiming();
    if (!rendered) {
      state.SkipWithError("the frame rendered no thumbnail");
      break;
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_CarThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
