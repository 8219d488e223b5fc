#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/sound_designs.h"

// The car's own mechanical noises: the gear lever, the nitro burn, the tail scraping the tarmac and
// the tyres breaking loose.
namespace td::sounds {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
using namespace dsp;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }
}  // namespace

std::vector<float> GearChange() {
  // The lever's clack: a hard metal hit, then the dog clutch catching a moment later, each a burst
  // of noise through the linkage's resonances between 1.5 and 4 kHz, where it cuts through the
  // engine's roar; a short knock through the body sits under them.
  std::vector<float> out(Samples(0.12f));
  Noise noise(7);
  Svf metal[3], engage;
  const float ring[3] = {1750, 2650, 3600};
  for (int k = 0; k < 3; ++k) metal[k].Set(ring[k], 9, kRate);
  engage.Set(2200, 3, kRate);
  Oscillator knock;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float n = noise.Next();
    const float hit = AttackDecay(t, 0.0004f, 0.022f);
    float x = 0;
    for (int k = 0; k < 3; ++k) x += (1.0f - 0.2f * float(k)) * metal[k].Bandpass(n * hit);
    x += 0.8f * engage.Bandpass(n) * AttackDecay(t - 0.026f, 0.0004f, 0.007f);
    knock.Advance(180 + 120 * std::exp(-t / 0.01f), kRate);
    x += 0.25f * knock.Sine() * AttackDecay(t, 0.001f, 0.012f);
    out[i] = x;
  }
  // Driven into saturation: a denser hit carries more of its level in its first few milliseconds.
  Normalize(out, 1.0f);
  for (float& x : out) x = SoftClip(4.0f * x);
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
  hiss.Set(6500, 0.7f, kRate);
  hissTop.Set(9000, 0.7f, kRate);
  crackle.Set(1400, 1.5f, kRate);
  auto out = SeamlessLoop(seconds, [&](size_t i, float t) {
    const float x = white[i];
    if (i % 16 == 0)
      whoosh.Set(900 + 300 * std::sin(kTwoPi * 1 * t) + 150 * std::sin(kTwoPi * 3 * t + 1), 1.1f, kRate);
    const float breath = 0.85f + 0.15f * std::sin(kTwoPi * 2 * t);
    const float flutter = 0.8f + 0.2f * std::sin(kTwoPi * 9 * t);
    float y = 0.3f * hissTop.Lowpass(hiss.Bandpass(x)) + 0.5f * whoosh.Bandpass(x) * breath;
    y += 1.6f * roar.Lowpass(x) * flutter + 0.4f * roar2.Bandpass(x);
    y += 3.0f * crackle.Bandpass(crackles[i]);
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


std::vector<float> TyreSqueal() {
  // Rubber stick-slipping on tarmac: a tone near 1.3 kHz that wavers fast and unevenly, with the
  // hiss of the slide around it, rising at the bite and dying as the tyres hook up.
  std::vector<float> out(Samples(1.1f));
  Noise noise(31), wander(37);
  Svf hiss, tone;
  hiss.Set(2200, 0.9f, kRate);
  Oscillator squeal;
  float drift = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    if (i % 32 == 0) drift += (wander.Next() - drift) * 0.08f;
    squeal.Advance(1250 + 160 * drift + 40 * std::sin(kTwoPi * 23 * t), kRate);
    if (i % 16 == 0) tone.Set(1300 + 160 * drift, 6, kRate);
    const float env = AttackHoldRelease(t, 0.05f, 0.35f, 0.22f);
    out[i] = env * (0.55f * squeal.Triangle() + 0.6f * tone.Bandpass(noise.Next()) + 0.25f * hiss.Bandpass(noise.Next()));
  }
  Normalize(out, 0.8f);
  return out;
}

}  // namespace td::sounds
