// A menu frame of the real game at 1280 x 720, booted headless on a throwaway profile: the mode
// selection under the top bar (five cards, the balances, the title), and the store on its cash tab
// (three tabs, three cards and their three hidden pages), each as layout with the draw list and as
// a whole engine frame (components, tweens, the focus ring's checks, layout, draw list).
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
  explicit MenuWorld(const char* tap = "MenuCanvas/Safe/MainMenu/RaceButton") {
    app.Boot();
    UISystem& ui = UISystem::Get();
    ui.SetScreen({1280, 720});
    ui.SetOverlaySink([this](const DrawList& l) { list = l; });
    Frames(60);
    ui::Tap(tap);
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

constexpr const char* kStoreCashTab = "MenuCanvas/Safe/TopBar/Bar/Cash/Add";

void BM_StoreLayoutAndDrawList(benchmark::State& state) {
  MenuWorld w(kStoreCashTab);
  for (auto _ : state) UISystem::Get().BuildDrawList(w.list);
  state.counters["commands"] = static_cast<double>(w.list.commands.size());
}
BENCHMARK(BM_StoreLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_StoreFrame(benchmark::State& state) {
  MenuWorld w(kStoreCashTab);
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
