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

void BM_CarThumbnail(benchmark::State& state) {
  test::TempDir dir;
  GameOptions o;
  o.dataDir = dir.path();
  o.manualClock = true;
  o.windowWidth = 1280;
  o.windowHeight = 720;
  auto app = std::make_unique<GameApp>(o);
  if (!app->Boot() || !Renderer::Get()->hasGpu()) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  for (int i = 0; i < 5; ++i) app->RunFrame();
  CarsManager* cars = Managers::FindManager<CarsManager>();
  auto* rig = FindObjectOfType<CarImageRenderer>(true);
  Image* image = ui::CreateImage(ui::CreateCanvas("Bench")->gameObject(), "Picture", {200, 100});
  std::vector<double> ms;
  size_t next = 0;
  for (auto _ : state) {
    CarData car(*cars->availableCars[next++ % cars->availableCars.size()]);
    rig->cachedImages.erase(CarImageRenderer::GetImageKey(car));
    state.PauseTiming();
    cars->SetSpriteOnImage(image, car);
    app->RunFrame();  // the request waits for the next frame
    const int before = rig->renderCount();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    app->RunFrame();  // the whole frame that renders it, the menus' own work included
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (rig->renderCount() != before + 1) state.SkipWithError("the frame rendered no thumbnail");
  }
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_CarThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
