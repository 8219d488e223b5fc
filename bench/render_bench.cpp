// The gallery's 3D scene and UI at 1280 x 720 on whatever GL the machine has (Mesa's llvmpipe under
// Xvfb here): a whole frame including the wait for the picture, and the renderer's own CPU time to
// submit it. Run under a display: xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_render
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "game/app/game_app.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

struct Gallery {
  test::TempDir dir;
  std::unique_ptr<GameApp> app;
  Gallery() {
    GameOptions o;
    o.dataDir = dir.path();
    o.gallery = true;
    o.manualClock = true;
    o.windowWidth = 1280;
    o.windowHeight = 720;
    app = std::make_unique<GameApp>(o);
    if (!app->Boot() || !Renderer::Get()->hasGpu()) app.reset();
    else for (int i = 0; i < 30; ++i) app->RunFrame();  // let effects and trails fill in
  }
};

void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  const RenderStats& s = Renderer::Get()->stats();
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["triangles"] = s.triangles;
  if (ms.empty()) return;
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}

// One whole frame (logic, UI, 3D, overlay, swap), finished on the GPU: what the player waits for.
void BM_GalleryFrame(benchmark::State& state) {
  Gallery g;
  if (!g.app) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    g.app->RunFrame();
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  Report(state, ms);
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// The renderer's CPU time to walk the scene and hand every draw to GL, without waiting for pixels.
void BM_GalleryDrawSubmission(benchmark::State& state) {
  Gallery g;
  if (!g.app) {
    state.SkipWithError("no GL context (run under a display)");
    return;
  }
  Renderer* r = Renderer::Get();
  std::vector<double> ms;
  for (auto _ : state) {
    glFinish();  // start from an idle GPU so earlier frames' work is not counted
    const auto t0 = std::chrono::steady_clock::now();
    r->Render();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  Report(state, ms);
}
BENCHMARK(BM_GalleryDrawSubmission)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
