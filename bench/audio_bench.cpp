// The sounds' costs. Budget: all built-in sounds synthesised at start-up well under 100 ms (they are
// made side by side, so the wall time is about that of the slowest, the music); the engine note of
// a car a small fraction of a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/engine_synth.h"
#include "game/sound/built_in_sounds.h"

namespace td {
namespace {

void BM_SoundRecipe(benchmark::State& state) {
  const SoundRecipe& r = BuiltInSoundRecipes()[size_t(state.range(0))];
  state.SetLabel(r.path);
  for (auto _ : state) benchmark::DoNotOptimize(r.make());
}
BENCHMARK(BM_SoundRecipe)->DenseRange(0, int(BuiltInSoundRecipes().size()) - 1)->Unit(benchmark::kMillisecond);

void BM_AllSoundsOneAfterAnother(benchmark::State& state) {
  for (auto _ : state)
    for (const SoundRecipe& r : BuiltInSoundRecipes()) benchmark::DoNotOptimize(r.make());
}
BENCHMARK(BM_AllSoundsOneAfterAnother)->Unit(benchmark::kMillisecond);

// One frame (1/60 s) of one car's engine note.
void BM_EngineNoteFrame(benchmark::State& state) {
  EngineSynth synth(EngineSoundSettings{}, AudioSystem::kSampleRate);
  std::vector<float> block(735);
  float rpm = 800;
  for (auto _ : state) {
    rpm = rpm > 7900 ? 800 : rpm + 40;
    synth.Render(block.data(), int(block.size()), rpm, 0.85f);
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_EngineNoteFrame)->Unit(benchmark::kMicrosecond);

// A race frame's audio on the silent device: both engines streamed and the mix rendered.
void BM_SilentRaceFrame(benchmark::State& state) {
  Engine engine(std::make_unique<ManualClock>());
  engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent));
  auto* player = GameObject::Create("Player")->AddComponent<EngineSound>();
  auto* rival = GameObject::Create("Rival")->AddComponent<EngineSound>();
  rival->masterVolume = 0.35f;
  for (auto _ : state) {
    player->rpm = player->rpm > 7900 ? 800 : player->rpm + 40;
    rival->rpm = player->rpm;
    engine.manualClock()->Advance(1.0 / 60);
    engine.Step();
  }
}
BENCHMARK(BM_SilentRaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
