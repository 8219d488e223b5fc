// The UI's share of a frame on the gallery screen (every widget, a popup, a view in transition) at
// 1280 x 720: layout alone, layout with the draw list, and a whole engine frame.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"
#include "game/scenes/gallery_ui.h"

namespace td {
namespace {

struct GalleryWorld {
  Engine engine{std::make_unique<ManualClock>()};
  UISystem& ui = UISystem::Get();
  DrawList list;
  GalleryWorld() {
    ui.SetScreen({1280, 720});
    Scene* scene = engine.scenes.CreateScene("Gallery");
    {
      BuildScope scope;
      BuildGalleryUi(*scene);
    }
    ui.SetOverlaySink([this](const DrawList& l) { list = l; });
    Frames(30);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.manualClock()->Advance(1.0 / 60.0);
      engine.Step();
    }
  }
};

void BM_GalleryLayout(benchmark::State& state) {
  GalleryWorld w;
  for (auto _ : state) w.ui.UpdateLayout();
}
BENCHMARK(BM_GalleryLayout)->Unit(benchmark::kMicrosecond);

void BM_GalleryDrawList(benchmark::State& state) {
  GalleryWorld w;
  DrawList list;
  for (auto _ : state) {
    w.ui.BuildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_GalleryDrawList)->Unit(benchmark::kMicrosecond);

// Components, routines, layout and the draw list; the card keeps sliding, so text and layout change.
void BM_GalleryFrame(benchmark::State& state) {
  GalleryWorld w;
  for (auto _ : state) w.Frames(1);
  state.counters["commands"] = static_cast<double>(w.list.commands.size());
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
