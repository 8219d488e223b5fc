// The race HUD's share of a frame at 1280 x 720: the widgets, the shift light, the message backdrops
// and the draw list, with the needle and the texts changing every frame as in a race; and the cost of
// building the HUD (its pictures are painted once per run, so the first build pays for them). The
// same frame with the frame-time overlay shown over it (--show-fps) prices the overlay.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/frame_time_overlay.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_system.h"
#include "game/race/hud/race_hud_builder.h"

namespace td {
namespace {

struct HudWorld {
  Engine engine{std::make_unique<ManualClock>()};
  UISystem& ui = UISystem::Get();
  DrawList list;
  RaceHud hud;
  int frame = 0;
  HudWorld() {
    ui.SetScreen({1280, 720});
    engine.scenes.CreateScene("Gameplay");
    {
      BuildScope scope;
      hud = BuildRaceHud();
    }
    ui.SetOverlaySink([this](const DrawList& l) { list = l; });
    Frames(2);
    Messages::SendGameEvent("ShowHUD");
    Frames(60);
    hud.tachometer->UpdateGear(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.manualClock()->Advance(1.0 / 60.0);
      engine.Step();
    }
  }
  // What the cars and the race flow push in a frame of the race.
  void Drive() {
    ++frame;
    hud.tachometer->UpdateRPM(2000 + (frame * 37) % 6000);
    hud.tachometer->UpdateSpeed(frame % 180);
    hud.nitroBar->UpdateNitro(1 - (frame % 300) / 300.0f);
    hud.opponentProgress->UpdateProgress((frame % 600) / 600.0f);
    hud.playerProgress->UpdateProgress((frame % 620) / 620.0f);
    if (frame % 90 == 0) hud.reactionTimer->SetText(frame % 180 ? "Get ready" : "Shift now!");
  }
};

void BM_HudRaceFrame(benchmark::State& state) {
  HudWorld w;
  for (auto _ : state) {
    w.Drive();
    w.Frames(1);
  }
  state.counters["commands"] = static_cast<double>(w.list.commands.size());
}
BENCHMARK(BM_HudRaceFrame)->Unit(benchmark::kMicrosecond);

void BM_HudRaceFrameWithFrameTimes(benchmark::State& state) {
  HudWorld w;
  w.engine.AddSystem(std::make_unique<FrameTimeOverlay>("software profile, llvmpipe"))->SetShown(true);
  for (auto _ : state) {
    w.Drive();
    w.Frames(1);
  }
  state.counters["commands"] = static_cast<double>(w.list.commands.size());
}
BENCHMARK(BM_HudRaceFrameWithFrameTimes)->Unit(benchmark::kMicrosecond);

void BM_HudBuild(benchmark::State& state) {
  for (auto _ : state) {
    HudWorld w;
    benchmark::DoNotOptimize(w.hud.canvas.get());
  }
}
BENCHMARK(BM_HudBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
