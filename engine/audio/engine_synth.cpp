#include "engine/audio/engine_synth.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {
// Seconds for a glide to cover about two thirds of the way to its target.
constexpr float kRpmGlide = 0.035f;
constexpr float kVolumeGlide = 0.03f;
constexpr float kLoadGlide = 0.08f;
// After the race: the revs and the level settle this slowly.
constexpr float kIdleRpmGlide = 0.4f;
constexpr float kIdleVolumeGlide = 0.9f;
// RPM per second that counts as pulling hard (a launch in first gear climbs about this fast).
constexpr float kFullLoadClimb = 3500;
// The output's scale: an engine at full volume peaks near this, leaving room in the mix for the
// rest of the race.
constexpr float kOutputLevel = 0.65f;
// The rev limiter: from this RPM on, firings are cut this many times a second.
constexpr float kLimiterRpm = 7750;
constexpr float kLimiterRate = 14;
// Exhaust pops after a fall of the revs faster than this (RPM per second): within the window, each
// firing may pop for a few milliseconds.
constexpr float kPopFall = 15000;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopLength = 0.004f;
// The lift of a shift: the load drops within kShiftClose and comes back within kShiftSeconds. (The
// level's dip is EngineSound's, on the voice, where it lands with the clack.)
constexpr float kShiftSeconds = 0.11f;
constexpr float kShiftClose = 0.025f;
// Nitro comes in with a whump and goes with a hissing tail.
constexpr float kNitroAttack = 0.06f;
constexpr float kNitroRelease = 0.45f;

float GlideFactor(float seconds, float rate) { return 1 - std::exp(-1 / (seconds * rate)); }

// A combustion pulse's length: few cylinders fire in short separate bangs, many in longer pulses
// that blend into a smoother tone.
float PulseWidthFor(int cylinders) { return 0.0026f * std::sqrt(float(std::max(cylinders, 1)) / 4.0f); }

// How far each cylinder's firing gap strays from the even one: an eight's cross-plane crank fires in
// uneven pairs (its burble), an odd count sways a little round its cycle, the rest fire evenly. The
// gaps of one cycle add up to the even ones, so the mean firing rate, the pitch, stays true.
float GapSwing(int cylinders, int cylinder) {
  if (cylinders == 8) return (cylinder & 1) ? 0.22f : -0.22f;
  if (cylinders % 2 == 1 && cylinders > 1) return 0.08f * std::sin(dsp::kTwoPi * float(cylinder) / float(cylinders));
  return 0;
}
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
  settings.turbo = std::clamp(std::isfinite(settings.turbo) ? settings.turbo : 0.0f, 0.0f, 1.0f);
  pulseWidth = PulseWidthFor(settings.cylinders);
  for (int c = 0; c < settings.cylinders; ++c) gapSwing[c] = GapSwing(settings.cylinders, c);
  // Each cylinder's own strength, fixed for the engine: the source of the growl.
  dsp::Noise pattern(seed * 31 + 7);
  for (float& i : imbalance) i = pattern.Next();
  const float r = settings.exhaustResonance;
  resonance1.Set(r, 2.0f, rate);
  resonance2.Set(r * 2.8f, 3.0f, rate);
  resonance3.Set(r * 6.5f, 3.0f, rate);
  rasp.Set(1200, 1.4f, rate);
  intake.Set(1800, 1.0f, rate);
  mechanical.Set(2400, 2.5f, rate);
  blowOffBand.Set(3000, 1.2f, rate);
  nitroBand.Set(700, 0.8f, rate);
  wind.Set(500, 0.7f, rate);
  top.Set(4000, 0.6f, rate);
  body.Set(250, rate);
  dcBlock.Set(12, rate);
}

void EngineSynth::Render(float* out, int count, float rpmTarget, float volumeTarget) {
  // A NaN from a caller must not poison the filters for the rest of the run.
  if (std::isfinite(rpmTarget)) targetRpm = idling ? kIdleRpm : std::clamp(rpmTarget, 0.0f, 12000.0f);
  if (std::isfinite(volumeTarget)) targetVolume = std::clamp(volumeTarget, 0.0f, 1.0f) * (idling ? kIdleLevel : 1.0f);
  for (int i = 0; i < count; ++i) out[i] = Sample();
}

void EngineSynth::SetDrive(float newSpeed, bool burning) {
  if (idling) return;  // standing after the race: no pace, no burn
  speed = std::isfinite(newSpeed) ? std::clamp(newSpeed, 0.0f, 1.0f) : speed;
  if (burning && !nitro) nitroBurst = 1;
  nitro = burning;
}

void EngineSynth::Shift() {
  shiftTime = 0;
  // The valve dumps what the turbo had built up.
  blowOff = std::max(blowOff, settings.turbo * boost);
}

void EngineSynth::FallToIdle() {
  if (idling) return;
  idling = true;
  nitro = false;
  speed = 0;
  rpmGlide = GlideFactor(kIdleRpmGlide, rate);
  volumeGlide = GlideFactor(kIdleVolumeGlide, rate);
}

// ---- The firing ----

float EngineSynth::Firing() {
  const float firingHz = std::max(smoothedRpm, 1.0f) / 60 * float(settings.cylinders) / 2 * settings.pitch;
  cyclePhase += firingHz / rate / cycleStretch;
  // Near the top the rev limiter cuts in and out, the stutter that says "shift now".
  if (smoothedRpm > kLimiterRpm) {
    limiterPhase += kLimiterRate / rate;
    limiterPhase -= std::floor(limiterPhase);
  }
  if (cyclePhase >= 1) {
    cyclePhase -= std::floor(cyclePhase);
    cylinder = (cylinder + 1) % settings.cylinders;
    firingStrength = 1 + 0.6f * settings.growl * imbalance[cylinder] + 0.6f * settings.roughness * noise.Next();
    if (smoothedRpm > kLimiterRpm && limiterPhase < 0.5f) firingStrength *= 0.3f;
    cycleStretch = 1 + gapSwing[cylinder] + 0.04f * settings.roughness * noise.Next();
    if (popWindow > 0 && noise.Next() > 0.6f - 0.4f * settings.roughness) popLeft = kPopLength;
    mechanicalLeft = 0.0015f;
  }
  // Each firing is a smooth bump (no edge to alias or click) with a sharper crack at its front; both
  // narrow with load, which brightens the note as the engine works harder.
  const float cycleSeconds = cyclePhase * cycleStretch / firingHz;
  const float width = std::min(pulseWidth * (1 - 0.4f * smoothedLoad), 0.45f / firingHz);
  float pulse = 0;
  if (cycleSeconds < width) {
    const float s = dsp::FastSine(0.5f * cycleSeconds / width);
    pulse = s * s;
    if (cycleSeconds < width * 0.25f) {
      const float c = dsp::FastSine(2.0f * cycleSeconds / width);
      pulse += (0.4f + 0.6f * smoothedLoad) * c * c;
    }
  }
  return firingStrength * pulse;
}

// ---- Turbo, gearbox, wind and nitro ----

float EngineSynth::RunningNoises(float n) {
  float x = 0;
  if (settings.turbo > 0) {
    // Boost builds with load and revs and collapses when the throttle lifts.
    const float boostTarget =
        shiftTime >= 0 ? 0.0f : std::min(1.6f * smoothedLoad, 1.0f) * std::clamp((smoothedRpm - 2000) / 5000, 0.0f, 1.0f);
    boost += (boostTarget - boost) * (boostTarget > boost ? 3.0f : 12.0f) / rate;
    whistle.Advance(2200 + 5200 * boost, rate);
    x += 0.05f * settings.turbo * boost * whistle.Sine();
    if (blowOff > 1e-4f) {
      x += 2.5f * blowOff * blowOffBand.Bandpass(n);
      blowOff *= 1 - 5.0f / rate;
    }
  }
  smoothedSpeed += (speed - smoothedSpeed) * 2.0f / rate;
  if (smoothedSpeed > 1e-3f) {
    // The gearbox's whine follows the road speed; the wind grows with its square.
    whine.Advance(350 + 1500 * smoothedSpeed, rate);
    x += 0.012f * smoothedSpeed * (0.3f + smoothedLoad) * whine.Sine();
    x += 0.12f * smoothedSpeed * smoothedSpeed * wind.Bandpass(n);
  }
  nitroLevel += ((nitro ? 1.0f : 0.0f) - nitroLevel) * (1 - std::exp(-1 / ((nitro ? kNitroAttack : kNitroRelease) * rate)));
  if (nitroLevel > 1e-4f || nitroBurst > 1e-4f) {
    // The whump of the first flame, then the roar of the burn, which hisses away after it.
    x += (0.25f * nitroLevel + 0.6f * nitroBurst) * nitroBand.Bandpass(n);
    nitroBurst *= 1 - 8.0f / rate;
  }
  return x;
}

// ---- One sample ----

float EngineSynth::Sample() {
  smoothedRpm += (targetRpm - smoothedRpm) * rpmGlide;
  smoothedVolume += (targetVolume - smoothedVolume) * volumeGlide;
  const float climb = (smoothedRpm - previousRpm) * rate;
  previousRpm = smoothedRpm;

  // The lift of a shift: the throttle closes within a few hundredths of a second, with the clack,
  // and opens again over the rest of the lift, both along smooth half cosines.
  float lift = 0;
  if (shiftTime >= 0) {
    const float u = shiftTime < kShiftClose ? 0.5f * shiftTime / kShiftClose
                                            : 0.5f + 0.5f * (shiftTime - kShiftClose) / (kShiftSeconds - kShiftClose);
    lift = 0.5f - 0.5f * dsp::FastSine(u + 0.25f);
    shiftTime += 1 / rate;
    if (shiftTime >= kShiftSeconds) shiftTime = -1;
  }
  // Load: light at idle, more as the revs rise, most while they climb or while nitro burns; none
  // while they fall (a shift, a lift, braking) and none in the lift of a shift.
  const float revs = std::clamp((smoothedRpm - 800) / 7200, 0.0f, 1.0f);
  float loadTarget = std::clamp(0.2f + 0.35f * revs + climb / kFullLoadClimb + 0.2f * nitroLevel, 0.0f, 1.0f);
  loadTarget *= 1 - lift;
  smoothedLoad += (loadTarget - smoothedLoad) * loadGlide;

  // The bands that follow the revs are retuned every few samples, smooth enough for a slow move.
  if (retune-- <= 0) {
    intake.Set(1200 + smoothedRpm * 0.12f, 0.9f, rate);
    rasp.Set(900 + smoothedRpm * 0.1f + 300 * nitroLevel, 1.3f, rate);
    wind.Set(300 + 900 * smoothedSpeed, 0.6f, rate);
    retune = 16;
  }

  // A sharp fall of the revs at speed (a shift, a lift) leaves unburnt fuel popping in the exhaust.
  if (climb < -kPopFall && smoothedRpm > 3000) popWindow = kPopSeconds;
  popWindow -= 1 / rate;

  float excitation = Firing();
  if (popLeft > 0) {
    // A short burst of noise with a smooth rise and fall.
    const float u = 1 - popLeft / kPopLength;
    excitation += 1.8f * dsp::FastSine(0.5f * u) * noise.Next();
    popLeft -= 1 / rate;
  }
  const float n = noise.Next();
  // The valve train ticks at each firing, whatever the load: the engine's mechanical noise.
  float tick = 0;
  if (mechanicalLeft > 0) {
    tick = n;
    mechanicalLeft -= 1 / rate;
  }

  // The firing order itself, the strongest line in any engine's spectrum and what the ear follows
  // as its pitch, under the exhaust's resonances and its rasp.
  const float order = firingStrength * dsp::FastSine(cyclePhase);
  float x = 0.1f * order + 0.2f * body.Lowpass(excitation);
  x += 0.2f * resonance1.Bandpass(excitation);
  x += 0.5f * (0.5f + smoothedLoad) * resonance2.Bandpass(excitation);
  x += 0.8f * (0.4f + smoothedLoad) * resonance3.Bandpass(excitation);
  // The rasp: the exhaust's noise, in bursts with the firings, strongest under load and with nitro.
  x += 1.6f * (1 + 0.3f * nitroLevel) * (0.3f + smoothedLoad) * rasp.Bandpass(n * (0.05f + excitation));
  // The intake breathes with revs and load; combustion hisses with each firing.
  x += settings.intakeNoise * 0.8f * intake.Bandpass(n) * (0.2f + revs) * (0.25f + smoothedLoad + 0.2f * nitroLevel);
  x += 0.12f * mechanical.Bandpass(tick);
  x += RunningNoises(n);
  // A little saturation for the grit of a working engine, gentle enough to keep each firing's peak,
  // then the DC the asymmetric pulses and the saturation leave is taken out.
  const float drive = settings.gain * (0.9f + 0.5f * smoothedLoad);
  // A gentle top cut keeps the hiss from fizzing and the steps between samples small.
  const float y = dcBlock.Highpass(dsp::SoftClip(drive * top.Lowpass(x)));
  return kOutputLevel * y * smoothedVolume;
}

}  // namespace td
