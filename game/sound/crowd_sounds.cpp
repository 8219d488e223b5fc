#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/sound_designs.h"

// The stands along the strip: the murmur at the start line and the cheer at the finish.
namespace td::sounds {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
using namespace dsp;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }

// Many voices at once: noise through the bands of speech (vowels' formants), each band's level
// wandering on its own a few times a second, so it babbles instead of hissing. `level(t)` shapes the
// whole, `excitement` (0..1) brightens it and speeds the babble up.
template <class Level>
std::vector<float> Crowd(float seconds, uint32_t seed, float excitement, Level&& level) {
  std::vector<float> out(Samples(seconds));
  Noise noise(seed), wander(seed * 7 + 3);
  const float formant[4] = {520, 1150, 1900, 2900};
  const float weight[4] = {0.8f, 1.0f, 0.7f, 0.35f + 0.3f * excitement};
  Svf band[4];
  OnePole mood[4];
  for (int b = 0; b < 4; ++b) {
    band[b].Set(formant[b] * (1 + 0.15f * excitement), 2.2f, kRate);
    mood[b].Set(3 + 5 * excitement, kRate);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float n = noise.Next();
    float x = 0;
    for (int b = 0; b < 4; ++b) {
      const float m = 0.5f + 3.0f * mood[b].Lowpass(wander.Next());
      x += weight[b] * std::max(m, 0.1f) * band[b].Bandpass(n);
    }
    out[i] = x * level(t);
  }
  return out;
}

// A fan's two-finger whistle: a rising then falling glide near 2.5 kHz.
void AddWhistle(std::vector<float>& out, float at, float length, float gain) {
  Oscillator osc;
  const size_t from = Samples(at), count = Samples(length);
  for (size_t i = 0; i < count && from + i < out.size(); ++i) {
    const float u = float(i) / float(count);
    osc.Advance(2300 + 700 * std::sin(kPi * u), kRate);
    out[from + i] += gain * osc.Sine() * std::sin(kPi * u);
  }
}

// Hands clapping: short bright bursts scattered over a stretch of time.
void AddClaps(std::vector<float>& out, float from, float to, int count, uint32_t seed, float gain) {
  Noise pick(seed), noise(seed + 1);
  Svf band;
  band.Set(1800, 1.2f, kRate);
  for (int k = 0; k < count; ++k) {
    const size_t at = Samples(from + (to - from) * (0.5f + 0.5f * pick.Next()));
    for (size_t i = 0; i < Samples(0.02f) && at + i < out.size(); ++i)
      out[at + i] += gain * band.Bandpass(noise.Next()) * AttackDecay(float(i) / kRate, 0.0005f, 0.004f);
  }
}
}  // namespace

std::vector<float> StartLineCrowd() {
  // Waiting through the countdown, a roar at the "go" (3 s in), then left behind by the cars.
  auto out = Crowd(6.5f, 61, 0.3f, [](float t) {
    const float waiting = std::min(t / 0.4f, 1.0f) * 0.45f;
    const float roar = t > 3.0f ? 0.55f * AttackDecay(t - 3.0f, 0.15f, 1.0f) : 0.0f;
    return (waiting + roar) * std::min(1.0f, (6.5f - t) / 2.5f);
  });
  AddWhistle(out, 1.2f, 0.5f, 0.05f);
  AddWhistle(out, 3.1f, 0.6f, 0.07f);
  AddClaps(out, 0.3f, 2.9f, 40, 67, 0.35f);
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> FinishCheer() {
  auto out = Crowd(3.2f, 71, 1.0f, [](float t) { return AttackHoldRelease(t, 0.12f, 0.6f, 0.8f); });
  AddWhistle(out, 0.2f, 0.55f, 0.08f);
  AddWhistle(out, 0.7f, 0.45f, 0.06f);
  AddClaps(out, 0.1f, 2.2f, 90, 73, 0.45f);
  Normalize(out, 0.75f);
  return out;
}

}  // namespace td::sounds
