#include "engine/audio/engine_sound.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/engine_synth.h"
#include "engine/core/time.h"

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

namespace {
// The level's dip at a shift: down to kShiftLevel within the frame of the shift, held, then back.
// The device ramps the voice's gain across each frame it mixes, so the dip has no edge.
constexpr float kShiftLevel = 0.4f;
constexpr float kShiftHold = 0.03f;
constexpr float kShiftRecover = 0.06f;

float ShiftLevel(float since) {
  if (since < kShiftHold) return kShiftLevel;
  return std::min(1.0f, kShiftLevel + (1 - kShiftLevel) * (since - kShiftHold) / kShiftRecover);
}
}  // namespace

void EngineSound::Shift() {
  if (!synth || idle) return;
  synth->Shift();
  sinceShift = 0;
  voice.SetVolume(kShiftLevel);
}

void EngineSound::Update() {
  if (sinceShift < 0) return;
  // The gain set now is reached by the end of this frame's mix.
  sinceShift += Time::unscaledDeltaTime();
  const float level = ShiftLevel(sinceShift);
  voice.SetVolume(level);
  if (level >= 1) sinceShift = -1;
}

void EngineSound::FallToIdle() {
  idle = true;
  if (synth) synth->FallToIdle();
}

void EngineSound::OnDisable() { voice.Stop(); }

}  // namespace td
