#include "engine/audio/engine_sound.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/engine_synth.h"

namespace td {

EngineSound::EngineSound() = default;
EngineSound::~EngineSound() = default;

void EngineSound::Start() {
  begun = true;
  Begin();
}

void EngineSound::OnEnable() {
  if (begun) Begin();
}

void EngineSound::Begin() {
  synth = std::make_unique<EngineSynth>(settings, float(AudioSystem::kSampleRate));
  voice.PlayStream(AudioSystem::kSampleRate,
                   [this](float* samples, int count) { synth->Render(samples, count, rpm, masterVolume); });
}

void EngineSound::OnDisable() { voice.Stop(); }

}  // namespace td
