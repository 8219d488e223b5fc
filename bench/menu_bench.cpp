// A menu frame of the real game at 1280 x 720, booted headless on a throwaway profile: the mode
// selection under the top bar (five cards, the balances, the title), as layout with the draw list,
// and as a whole engine frame (components, tweens, the focus ring's checks, layout, draw list).
#include <benchmark/benchmark.h>

#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"
#include "game/app/game_app.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

struct MenuWorld {
  test::TempDir data;
  GameApp app{[this] {
    GameOptions o;
    o.tutorial = false;  // a new profile straight to the menus
    o.headless = true;
    o.manualClock = true;
    o.dataDir = data.path();
    o.seed = 1;
    return o;
  }()};
  DrawList list;
  MenuWorld() {
    app.Boot();
    UISystem& ui = UISystem::Get();
    ui.SetScreen({1280, 720});
    ui.SetOverlaySink([this](const DrawList& l) { list = l; });
    Frames(60);
    ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton");
    Frames(60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.RunFrame();
  }
};

void BM_MenuLayoutAndDrawList(benchmark::State& state) {
  MenuWorld w;
  for (auto _ : state) UISystem::Get().BuildDrawList(w.list);
  state.counters["commands"] = static_cast<double>(w.list.commands.size());
}
BENCHMARK(BM_MenuLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
  MenuWorld w;
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
