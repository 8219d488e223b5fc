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
  if (idle) synth->FallToIdle();
  // The stream asks for blocks as the device plays them, so each block carries the inputs as they
  // are then: the latency of a change is the stream's queue, never more.
  voice.PlayStream(AudioSystem::kSampleRate, [this](float* samples, int count) {
    synth->SetDrive(speed, nitro);
    synth->Render(samples, count, rpm, masterVolume);
  });
}

void EngineSound::Shift() {
  if (synth && !idle) synth->Shift();
}

void EngineSound::FallToIdle() {
  idle = true;
  if (synth) synth->FallToIdle();
}

void EngineSound::OnDisable() { voice.Stop(); }

}  // namespace td
