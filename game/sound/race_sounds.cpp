#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/sound_designs.h"

// The sounds of the race: countdown, warnings, stingers and the car's mechanical noises.
namespace td::sounds {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
using namespace dsp;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }

// A bright synth beep: a narrow pulse and a slightly detuned saw through a closing low-pass.
std::vector<float> Beep(float hz, float hold, float release, float vibrato) {
  std::vector<float> out(Samples(0.004f + hold + release * 5));
  Oscillator a, b, c;
  Svf lp;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float wobble = 1 + vibrato * std::sin(kTwoPi * 6 * t) * std::min(t / 0.15f, 1.0f);
    a.Advance(hz * wobble, kRate);
    b.Advance(hz * 1.005f * wobble, kRate);
    c.Advance(hz * 0.5f * wobble, kRate);
    if (i % 8 == 0) lp.Set(hz * (1.8f + 3.0f * std::exp(-t / 0.06f)), 0.9f, kRate);
    const float x = 0.45f * a.Pulse(0.3f) + 0.3f * b.Saw() + 0.35f * c.Sine();
    out[i] = lp.Lowpass(x) * AttackHoldRelease(t, 0.004f, hold, release);
  }
  return out;
}
}  // namespace

std::vector<float> Countdown() {
  std::vector<float> beep = Beep(880, 0.13f, 0.05f, 0), go = Beep(1760, 0.5f, 0.18f, 0.006f);
  AddReverb(beep, kRate, 0.15f, 0.4f, 0.8f);
  AddReverb(go, kRate, 0.15f, 0.4f, 0.8f);
  std::vector<float> out;
  for (int i = 0; i < 3; ++i) MixInto(out, beep, Samples(float(i)));
  MixInto(out, go, Samples(3));
  Normalize(out, 0.8f);
  return out;
}

std::vector<float> Warning() {
  // A buzzer: two squares a semitone apart beat against each other, twice.
  std::vector<float> out(Samples(0.5f));
  Oscillator a, b;
  Svf lp;
  lp.Set(2600, 0.7f, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float pulseT = t < 0.2f ? t : t - 0.2f;
    a.Advance(523, kRate);
    b.Advance(554, kRate);
    const float env = AttackHoldRelease(pulseT, 0.005f, 0.12f, 0.02f);
    out[i] = lp.Lowpass(0.5f * a.Pulse() + 0.5f * b.Pulse(0.4f)) * env;
  }
  AddReverb(out, kRate, 0.1f, 0.2f, 0.6f);
  Normalize(out, 0.75f);
  return out;
}

namespace {
// A plucked, slightly detuned saw pair: the voice of the stingers.
std::vector<float> Pluck(float note, float seconds, float brightness, float decay) {
  std::vector<float> out(Samples(seconds));
  const float hz = MidiToHz(note);
  Oscillator a, b, sub;
  Svf lp;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    a.Advance(hz * 1.004f, kRate);
    b.Advance(hz * 0.996f, kRate);
    sub.Advance(hz * 0.5f, kRate);
    if (i % 8 == 0) lp.Set(hz * (1.5f + brightness * std::exp(-t / 0.15f)), 1.1f, kRate);
    const float x = 0.4f * a.Saw() + 0.4f * b.Saw() + 0.25f * sub.Sine();
    const float fadeOut = std::min(1.0f, (seconds - t) / 0.03f);
    out[i] = lp.Lowpass(x) * AttackDecay(t, 0.004f, decay) * fadeOut;
  }
  return out;
}
}  // namespace

std::vector<float> WinStinger() {
  std::vector<float> out;
  const float run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) MixInto(out, Pluck(run[i], 0.4f, 8, 0.18f), Samples(0.085f * float(i)), 0.7f);
  for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) MixInto(out, Pluck(note, 1.3f, 5, 0.55f), Samples(0.36f), 0.5f);
  // A sparkle an octave above the top of the chord.
  MixInto(out, Pluck(96, 0.6f, 3, 0.12f), Samples(0.36f), 0.25f);
  MixInto(out, Pluck(100, 0.6f, 3, 0.12f), Samples(0.44f), 0.2f);
  AddReverb(out, kRate, 0.3f, 0.8f, 1.2f);
  Normalize(out, 0.8f);
  return out;
}

std::vector<float> LoseStinger() {
  // The sad trombone: three falling notes and a long wobbling fourth, each with its own "wah".
  std::vector<float> out;
  const float notes[] = {67, 66, 65, 64};
  const float lengths[] = {0.34f, 0.34f, 0.34f, 1.1f};
  size_t at = 0;
  for (int n = 0; n < 4; ++n) {
    const float hz = MidiToHz(notes[n] - 12);
    std::vector<float> note(Samples(lengths[n]));
    Oscillator a, b;
    Svf lp;
    for (size_t i = 0; i < note.size(); ++i) {
      const float t = float(i) / kRate;
      const float u = t / lengths[n];
      const float vibrato = n == 3 ? 1 + 0.012f * std::sin(kTwoPi * 5.5f * t) * std::min(t / 0.3f, 1.0f) : 1;
      a.Advance(hz * vibrato, kRate);
      b.Advance(hz * 1.003f * vibrato, kRate);
      const float wah = n == 3 ? 0.5f + 0.5f * std::sin(kTwoPi * 2.7f * t) * (1 - u) : std::sin(kPi * u);
      if (i % 8 == 0) lp.Set(350 + 1500 * wah, 2.2f, kRate);
      const float env = std::min(t / 0.02f, 1.0f) * std::min(1.0f, (lengths[n] - t) / 0.06f);
      note[i] = lp.Lowpass(0.55f * a.Saw() + 0.45f * b.Pulse(0.35f)) * env;
    }
    MixInto(out, note, at, 0.8f);
    at += note.size();
  }
  AddReverb(out, kRate, 0.2f, 0.6f, 1.0f);
  Normalize(out, 0.8f);
  return out;
}

std::vector<float> GearChange() {
  // The lever's clack, the thump through the body and the faint ring of the linkage, then the
  // dog clutch catching a moment later.
  std::vector<float> out(Samples(0.18f));
  Noise noise(7);
  Svf click, engage;
  click.Set(2800, 1.8f, kRate);
  engage.Set(1700, 2.5f, kRate);
  Oscillator thump, ringA, ringB;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float n = noise.Next();
    thump.Advance(60 + 50 * std::exp(-t / 0.015f), kRate);
    ringA.Advance(3310, kRate);
    ringB.Advance(4730, kRate);
    float x = 0.9f * click.Bandpass(n) * AttackDecay(t, 0.0005f, 0.006f);
    x += 0.55f * engage.Bandpass(n) * AttackDecay(t - 0.028f, 0.0005f, 0.005f);
    x += 0.7f * thump.Sine() * AttackDecay(t, 0.002f, 0.03f);
    x += 0.08f * (ringA.Sine() + 0.7f * ringB.Sine()) * AttackDecay(t, 0.001f, 0.025f);
    out[i] = x;
  }
  Normalize(out, 0.8f);
  return out;
}

namespace {
// Runs `make` over the loop twice and keeps the second pass, so every filter enters the loop in the
// state it leaves it and the end joins the start without a seam. `make(i, t)` gets the index in the
// loop and its time.
template <class F>
std::vector<float> SeamlessLoop(float seconds, F&& make) {
  std::vector<float> out(Samples(seconds));
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < out.size(); ++i) {
      const float y = make(i, float(i) / kRate);
      if (pass == 1) out[i] = y;
    }
  return out;
}

std::vector<float> PeriodicNoise(size_t n, uint32_t seed) {
  std::vector<float> v(n);
  Noise noise(seed);
  for (float& x : v) x = noise.Next();
  return v;
}
}  // namespace

std::vector<float> NitroLoop() {
  // The hiss of the gas, a whoosh that breathes, the low roar of the burn and the crackle of the
  // flame. Every modulation runs a whole number of cycles in the loop's two seconds.
  const float seconds = 2;
  const size_t n = Samples(seconds);
  const std::vector<float> white = PeriodicNoise(n, 11);
  std::vector<float> crackles(n, 0.0f);
  Noise pick(13);
  for (int k = 0; k < 50; ++k) crackles[size_t((pick.Next() * 0.5f + 0.5f) * float(n - 1))] = pick.Next();
  Svf hiss, hissTop, whoosh, roar, roar2, crackle;
  roar.Set(150, 0.7f, kRate);
  roar2.Set(420, 1.0f, kRate);
  hiss.Set(5000, 0.5f, kRate);
  hissTop.Set(9000, 0.7f, kRate);
  crackle.Set(1400, 1.5f, kRate);
  auto out = SeamlessLoop(seconds, [&](size_t i, float t) {
    const float x = white[i];
    if (i % 16 == 0)
      whoosh.Set(1700 + 500 * std::sin(kTwoPi * 1 * t) + 250 * std::sin(kTwoPi * 3 * t + 1), 1.1f, kRate);
    const float breath = 0.85f + 0.15f * std::sin(kTwoPi * 2 * t);
    const float flutter = 0.8f + 0.2f * std::sin(kTwoPi * 9 * t);
    float y = 0.3f * hissTop.Lowpass(hiss.Bandpass(x)) + 0.5f * whoosh.Bandpass(x) * breath;
    y += 1.6f * roar.Lowpass(x) * flutter + 0.4f * roar2.Bandpass(x);
    y += 6.0f * crackle.Bandpass(crackles[i]);
    return SoftClip(1.2f * y);
  });
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> ScrapeLoop() {
  // Metal dragged over tarmac: noise through a few narrow, unrelated resonances (the metal), a broad
  // grind below, and grit bumps from the surface.
  const float seconds = 1.5f;
  const size_t n = Samples(seconds);
  const std::vector<float> white = PeriodicNoise(n, 23);
  std::vector<float> bumps(n, 0.0f);
  Noise pick(5);
  for (int k = 0; k < 70; ++k) {
    const size_t at = size_t((pick.Next() * 0.5f + 0.5f) * float(n - 1));
    bumps[at] += 0.5f + 0.5f * std::fabs(pick.Next());
  }
  const float metal[] = {1650, 2870, 4410, 6120};
  const float metalGain[] = {1.0f, 0.8f, 0.55f, 0.35f};
  Svf bands[4], grind;
  OnePole grit;
  grit.Set(35, kRate);
  for (int b = 0; b < 4; ++b) bands[b].Set(metal[b], 14, kRate);
  grind.Set(650, 0.8f, kRate);
  auto out = SeamlessLoop(seconds, [&](size_t i, float t) {
    const float x = white[i];
    float ring = 0;
    for (int b = 0; b < 4; ++b) ring += metalGain[b] * bands[b].Bandpass(x);
    const float g = grit.Lowpass(bumps[i] * 60);
    const float pressure = 0.8f + 0.2f * std::sin(kTwoPi * (2 / seconds) * t);
    return SoftClip((0.5f * ring + 0.45f * grind.Bandpass(x)) * (0.55f + g) * pressure * 1.5f);
  });
  Normalize(out, 0.7f);
  return out;
}

}  // namespace td::sounds
