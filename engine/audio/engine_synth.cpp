#include "engine/audio/engine_synth.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {
// Seconds for a glide to cover about two thirds of the way to its target.
constexpr float kRpmGlide = 0.035f;
constexpr float kVolumeGlide = 0.03f;
constexpr float kLoadGlide = 0.08f;
// RPM per second that counts as pulling hard (a launch in first gear climbs about this fast).
constexpr float kFullLoadClimb = 3500;
// The limiter's ceiling: an engine at full volume leaves room in the mix for the rest of the race.
constexpr float kOutputLevel = 0.6f;
// The rev limiter: from this RPM on, firings are cut this many times a second.
constexpr float kLimiterRpm = 7750;
constexpr float kLimiterRate = 14;
// Exhaust pops after a fall of the revs faster than this (RPM per second): within the window, each
// firing may pop for a few milliseconds.
constexpr float kPopFall = 15000;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopLength = 0.004f;

float GlideFactor(float seconds, float rate) { return 1 - std::exp(-1 / (seconds * rate)); }
}  // namespace

EngineSynth::EngineSynth(const EngineSoundSettings& s, float sampleRate, uint32_t seed)
    : settings(s),
      rate(sampleRate),
      noise(seed),
      rpmGlide(GlideFactor(kRpmGlide, sampleRate)),
      volumeGlide(GlideFactor(kVolumeGlide, sampleRate)),
      loadGlide(GlideFactor(kLoadGlide, sampleRate)) {
  settings.cylinders = std::clamp(settings.cylinders, 1, 16);
  settings.pitch = std::clamp(settings.pitch, 0.25f, 4.0f);
  settings.roughness = std::clamp(settings.roughness, 0.0f, 1.0f);
  settings.growl = std::clamp(settings.growl, 0.0f, 1.0f);
  settings.intakeNoise = std::clamp(settings.intakeNoise, 0.0f, 1.0f);
  settings.exhaustResonance = std::clamp(settings.exhaustResonance, 40.0f, 1000.0f);
  // Each cylinder's own strength, fixed for the engine: the source of the growl.
  dsp::Noise pattern(seed * 31 + 7);
  for (float& i : imbalance) i = pattern.Next();
  const float r = settings.exhaustResonance;
  resonance1.Set(r, 2.0f, rate);
  resonance2.Set(r * 2.8f, 4.0f, rate);
  resonance3.Set(r * 6.5f, 3.0f, rate);
  combustion.Set(1100, 0.7f, rate);
  intake.Set(2600, 1.0f, rate);
  body.Set(300, rate);
  dcBlock.Set(18, rate);
}

void EngineSynth::Render(float* out, int count, float rpmTarget, float volumeTarget) {
  // A NaN from a caller must not poison the filters for the rest of the run.
  targetRpm = std::isfinite(rpmTarget) ? std::clamp(rpmTarget, 0.0f, 12000.0f) : targetRpm;
  targetVolume = std::isfinite(volumeTarget) ? std::clamp(volumeTarget, 0.0f, 1.0f) : targetVolume;
  for (int i = 0; i < count; ++i) out[i] = Sample();
}

float EngineSynth::Sample() {
  smoothedRpm += (targetRpm - smoothedRpm) * rpmGlide;
  smoothedVolume += (targetVolume - smoothedVolume) * volumeGlide;
  const float climb = (smoothedRpm - previousRpm) * rate;
  previousRpm = smoothedRpm;
  // Load: light at idle, more as the revs rise, most while they climb; none while they fall (a
  // shift, a lift, braking).
  const float revs = std::clamp((smoothedRpm - 800) / 7200, 0.0f, 1.0f);
  const float loadTarget = std::clamp(0.2f + 0.35f * revs + climb / kFullLoadClimb, 0.0f, 1.0f);
  smoothedLoad += (loadTarget - smoothedLoad) * loadGlide;

  // The intake noise follows the revs; its filter is retuned every few samples, which is smooth
  // enough for a slowly moving band.
  if (retune-- <= 0) {
    intake.Set(1500 + smoothedRpm * 0.3f, 0.9f, rate);
    retune = 16;
  }

  const float firingHz = std::max(smoothedRpm, 1.0f) / 60 * float(settings.cylinders) / 2 * settings.pitch;
  cyclePhase += firingHz / rate / cycleStretch;
  // Near the top the rev limiter cuts in and out, the stutter that says "shift now".
  if (smoothedRpm > kLimiterRpm) {
    limiterPhase += kLimiterRate / rate;
    limiterPhase -= std::floor(limiterPhase);
  }
  // A sharp fall of the revs at speed (a shift, a lift) leaves unburnt fuel popping in the exhaust.
  if (climb < -kPopFall && smoothedRpm > 3000) popWindow = kPopSeconds;
  popWindow -= 1 / rate;
  if (cyclePhase >= 1) {
    cyclePhase -= std::floor(cyclePhase);
    cylinder = (cylinder + 1) % settings.cylinders;
    firingStrength = 1 + 0.6f * settings.growl * imbalance[cylinder] + 0.6f * settings.roughness * noise.Next();
    if (smoothedRpm > kLimiterRpm && limiterPhase < 0.5f) firingStrength *= 0.3f;
    cycleStretch = 1 + 0.06f * settings.roughness * noise.Next();
    if (popWindow > 0 && noise.Next() > 0.6f - 0.4f * settings.roughness) popLeft = kPopLength;
  }
  // Each firing is a smooth bump (no edge to alias or click) with a sharper crack at its front; both
  // narrow with load, which brightens the note as the engine works harder.
  const float cycleSeconds = cyclePhase / firingHz;
  const float width = std::min(0.0024f - 0.0010f * smoothedLoad, 0.45f / firingHz);
  float pulse = 0;
  if (cycleSeconds < width) {
    const float s = dsp::FastSine(0.5f * cycleSeconds / width);
    pulse = s * s;
    if (cycleSeconds < width * 0.25f) {
      const float c = dsp::FastSine(2.0f * cycleSeconds / width);
      pulse += (0.3f + 0.5f * smoothedLoad) * c * c;
    }
  }
  float excitation = firingStrength * pulse;
  if (popLeft > 0) {
    // A short burst of noise with a smooth rise and fall.
    const float u = 1 - popLeft / kPopLength;
    excitation += 1.8f * dsp::FastSine(0.5f * u) * noise.Next();
    popLeft -= 1 / rate;
  }

  // The firing order itself, the strongest line in any engine's spectrum and what the ear follows
  // as its pitch.
  const float order = firingStrength * dsp::FastSine(cyclePhase);

  const float n = noise.Next();
  float x = 0.35f * order + 1.6f * body.Lowpass(excitation);
  x += 0.5f * resonance1.Bandpass(excitation);
  x += 0.6f * (0.5f + smoothedLoad) * resonance2.Bandpass(excitation);
  x += 0.4f * smoothedLoad * resonance3.Bandpass(excitation);
  // Combustion noise comes in bursts with the firings; the intake breathes with revs and load.
  x += settings.intakeNoise * 1.1f * combustion.Bandpass(n) * (0.1f + pulse) * (0.2f + smoothedLoad);
  x += settings.intakeNoise * 0.3f * intake.Bandpass(n) * (0.2f + revs) * (0.2f + smoothedLoad);
  x = dcBlock.Highpass(x);
  // Driven harder under load: the limiter then adds the rasp of a working engine.
  const float drive = settings.gain * (1.1f + 1.4f * smoothedLoad);
  return kOutputLevel * dsp::SoftClip(drive * x) * smoothedVolume;
}

}  // namespace td
