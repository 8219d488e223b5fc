// The UI's share of a frame on the gallery screen (every widget, a popup, a view in transition) at
// 1280 x 720: layout alone, layout with the draw list, and a whole engine frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_factory.h"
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

// One label whose text changes every frame, as the speedometer's does: the label's own draw, its
// text laid out and turned into a glyph run again (the digits are in the atlas after the first lap).
void BM_LabelChangingEveryFrame(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>()};
  UISystem::Get().SetScreen({1280, 720});
  engine.scenes.CreateScene("Bench");
  Canvas* canvas = ui::CreateCanvas("Canvas");
  Label* speed = ui::CreateLabel(canvas->gameObject(), "Speed", "0", 72, {300, 100}, true);
  std::vector<std::string> texts;
  for (int i = 0; i < 400; ++i) texts.push_back(std::to_string(i));
  DrawList list;
  DrawContext ctx;
  ctx.list = &list;
  ctx.pixelScale = 720.0f / 1080.0f;
  ctx.rect = {{-150, -50}, {300, 100}};
  size_t frame = 0;
  for (auto _ : state) {
    speed->text = texts[frame++ % texts.size()];
    list.Clear();
    speed->Draw(ctx);
    benchmark::DoNotOptimize(list.commands.data());
  }
}
BENCHMARK(BM_LabelChangingEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
