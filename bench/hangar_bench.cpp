// A frame of the garage screen over the hangar at 1280 x 720 under the GL the display gives
// (llvmpipe under Xvfb): the hangar set, the car on its turntable with its shadow, the orbiting
// camera turning, and the garage's menu on top, the whole engine frame timed. Under a display:
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_hangar
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/messages.h"
#include "game/app/game_app.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/garage/hangar/hangar_manager.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

void BM_HangarMenuFrame(benchmark::State& state) {
  test::TempDir dir;
  GameOptions o;
  o.dataDir = dir.path();
  o.manualClock = true;
  o.windowWidth = 1280;
  o.windowHeight = 720;
  o.tutorial = false;  // a new profile straight to the menus
  GameApp app(o);
  if (!app.Boot() || !Renderer::Get()->hasGpu()) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  for (int i = 0; i < 600 && !HangarManager::Instance(); ++i) app.RunFrame();
  Managers::FindManager<PlayerInventory>()->AddCar(std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Comet")));
  Messages::SendGameEvent("ShowGarage");
  for (int i = 0; i < 60; ++i) app.RunFrame();  // the view has slid in and the car has arrived
  OrbitCamera* orbit = HangarManager::Instance()->hangarCamera.get();
  std::vector<double> ms;
  for (auto _ : state) {
    orbit->horizontalAxis.value += 1.5f;  // the camera keeps turning, as while the player drags
    const auto t0 = std::chrono::steady_clock::now();
    app.RunFrame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_HangarMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
