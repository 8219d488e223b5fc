#pragma once
// The engine note, sample by sample: a train of combustion pulses at the firing rate, rung through
// the exhaust's resonances, with combustion and intake noise and a load that follows how fast the RPM
// climbs (on the throttle the note hardens, on a shift or lift-off it softens). RPM and volume glide
// to their targets within a few tens of milliseconds and the output passes a soft limiter, so no
// change of the inputs, however abrupt, makes a click. Used by EngineSound; tools and tests may run it
// directly.
#include <cstdint>

#include "engine/audio/dsp.h"
#include "engine/audio/engine_sound_settings.h"

namespace td {

class EngineSynth {
 public:
  EngineSynth(const EngineSoundSettings& settings, float sampleRate, uint32_t seed = 1);

  // Writes `count` mono samples while moving toward `targetRpm` and `targetVolume` (0..1).
  void Render(float* out, int count, float targetRpm, float targetVolume);
  float rpm() const { return smoothedRpm; }
  // 0 coasting .. 1 pulling hard, as derived from the climb of the RPM.
  float load() const { return smoothedLoad; }

 private:
  float Sample();

  EngineSoundSettings settings;
  float rate;
  dsp::Noise noise;
  float targetRpm = 800, targetVolume = 0;
  float smoothedRpm = 800, smoothedVolume = 0, smoothedLoad = 0.4f, previousRpm = 800;
  float rpmGlide, volumeGlide, loadGlide;
  float cyclePhase = 0;
  float cycleStretch = 1;  // this cycle's timing jitter
  float firingStrength = 1;
  int cylinder = 0;
  float imbalance[16] = {};
  float limiterPhase = 0;
  float popWindow = 0;  // seconds in which firings may still pop
  float popLeft = 0;    // seconds left of the pop sounding now
  dsp::Svf resonance1, resonance2, resonance3, combustion, intake;
  dsp::OnePole body, dcBlock;
  int retune = 0;
};

}  // namespace td
