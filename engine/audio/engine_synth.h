#pragma once
// The engine note, sample by sample: a train of combustion pulses at the firing rate, shaped by the
// cylinder count, rung through the exhaust's resonances, with the rasp of the exhaust, the breath of
// the intake and the ticking of the valve train in 0.5 to 3 kHz (where a phone's speaker plays), and
// a load that follows how fast the RPM climbs. Around it, the car's running noises: a turbo's
// whistle and blow-off, the gearbox's whine and the wind, and the burn of nitro. RPM and volume
// glide to their targets within a few tens of milliseconds, a gentle saturation adds grit without
// flattening the firing peaks, and a DC blocker follows it, so no change of the inputs, however
// abrupt, makes a click. Used by EngineSound; tools and tests may run it directly.
#include <cstdint>

#include "engine/audio/dsp.h"
#include "engine/audio/engine_sound_settings.h"

namespace td {

class EngineSynth {
 public:
  EngineSynth(const EngineSoundSettings& settings, float sampleRate, uint32_t seed = 1);

  // Writes `count` mono samples while moving toward `targetRpm` and `targetVolume` (0..1).
  void Render(float* out, int count, float targetRpm, float targetVolume);
  // The car's pace, 0..1 of its top speed (whine and wind), and whether nitro burns; held until
  // changed.
  void SetDrive(float speed, bool nitro);
  // A gear change: the throttle lifts for a moment (the load dips, the note softens) and a turbo
  // blows off.
  void Shift();
  // The race is over: the revs fall to idle, whatever the RPM target says from now on, and the note
  // settles to kIdleLevel of the volume target.
  void FallToIdle();

  float rpm() const { return smoothedRpm; }
  // 0 coasting .. 1 pulling hard, as derived from the climb of the RPM.
  float load() const { return smoothedLoad; }

  // The idle the engine falls to when the race is over, and the share of the volume it keeps.
  static constexpr float kIdleRpm = 850;
  static constexpr float kIdleLevel = 0.35f;

 private:
  float Sample();
  float Firing();
  float RunningNoises(float n);

  EngineSoundSettings settings;
  float rate;
  dsp::Noise noise;
  float targetRpm = 800, targetVolume = 0;
  float smoothedRpm = 800, smoothedVolume = 0, smoothedLoad = 0.4f, previousRpm = 800;
  float rpmGlide, volumeGlide, loadGlide;
  // Firing
  float cyclePhase = 0;
  float cycleStretch = 1;  // this firing's interval: jitter and the uneven firing of some engines
  float firingStrength = 1;
  float pulseWidth = 0.002f;  // seconds of each combustion pulse, from the cylinder count
  float gapSwing[16] = {};    // each cylinder's firing gap, off the even one
  int cylinder = 0;
  float imbalance[16] = {};
  float limiterPhase = 0;
  float popWindow = 0;  // seconds in which firings may still pop
  float popLeft = 0;    // seconds left of the pop sounding now
  float mechanicalLeft = 0;  // seconds left of the valve train's tick
  // The shift's lift: seconds into it (negative: none running).
  float shiftTime = -1;
  // Turbo, nitro, pace
  float boost = 0, blowOff = 0;
  float speed = 0, smoothedSpeed = 0;
  bool nitro = false;
  float nitroLevel = 0, nitroBurst = 0;
  bool idling = false;
  dsp::Oscillator whistle, whine;
  dsp::Svf resonance1, resonance2, resonance3, rasp, intake, mechanical, blowOffBand, nitroBand, wind, top;
  dsp::OnePole body, dcBlock;
  int retune = 0;
};

}  // namespace td
