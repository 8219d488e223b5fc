/*
 * Synthesises single drum hits and bass notes as mono buffers and mixes them into a circular
 * stereo buffer. Each instrument builds its own oscillators, noise and filters per call, so calls
 * share no state. A track is made by calling Add() for each note, then Interleaved() once at the
 * end, which leaves the mix itself unchanged.
 */
#include "game/sound/music_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"

namespace td::sounds::music {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
}  // namespace

using namespace dsp;

void StereoLoop::Add(const std::vector<float>& s, size_t at, float gain, float pan) {
  // Equal-power panning: the squares of both gains add up to gain squared, so loudness holds
  // across the field. At pan 0 each side gets about 0.71 of the gain; a pan outside -1 to 1 would
  // take the root of a negative number.
  const float l = gain * std::sqrt(0.5f * (1 - pan)), r = gain * std::sqrt(0.5f * (1 + pan));
  // The loop needs at least one frame, or the modulo below divides by zero.
  const size_t n = frames();
  for (size_t i = 0, k = at % n; i < s.size(); ++i, ++k) {
    // Resetting inside the loop lets a sound longer than the whole loop wrap several times.
    if (k == n) k = 0;
    left[k] += s[i] * l;
    right[k] += s[i] * r;
  }
}

std::vector<float> StereoLoop::Interleaved(float drive, float peak) const {
  std::vector<float> out(frames() * 2);
  for (size_t i = 0; i < frames(); ++i) {
    out[2 * i] = SoftClip(left[i] * drive);
    out[2 * i + 1] = SoftClip(right[i] * drive);
  }
  // Both channels are scaled together, which keeps the stereo balance.
  Normalize(out, peak);
  return out;
}

std::vector<float> Kick() {
  std::vector<float> out(size_t(0.35f * kRate));
  Oscillator osc;
  Noise noise(41);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    // The pitch drops from 158 Hz towards 48 Hz, which gives the thump; the noise added below is
    // the click of the beater.
    osc.Advance(48 + 110 * std::exp(-t / 0.035f), kRate);
    out[i] = SoftClip(1.6f * osc.Sine() * AttackDecay(t, 0.001f, 0.16f)) + 0.15f * noise.Next() * AttackDecay(t, 0.0002f, 0.002f);
  }
  return out;
}

std::vector<float> Clap() {
  std::vector<float> out(size_t(0.3f * kRate));
  Noise noise(43);
  Svf band;
  band.Set(1300, 1.4f, kRate);
  Oscillator body;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    body.Advance(185, kRate);
    float env = 0;
    // Three quick bursts 11 ms apart, then a longer tail from 30 ms. Taking the maximum instead of
    // the sum keeps overlaps from growing louder.
    for (float at : {0.0f, 0.011f, 0.022f}) env = std::max(env, AttackDecay(t - at, 0.0005f, 0.007f));
    env = std::max(env, 0.6f * AttackDecay(t - 0.03f, 0.001f, 0.09f));
    out[i] = band.Bandpass(noise.Next()) * env * 1.4f + 0.3f * body.Sine() * AttackDecay(t, 0.001f, 0.04f);
  }
  AddReverb(out, kRate, 0.3f, 0.35f, 0.7f);
  return out;
}

std::vector<float> Hat(float decay, uint32_t seed) {
  // The length follows the decay: 0.025 gives 0.16 s.
  std::vector<float> out(size_t((decay * 6 + 0.01f) * kRate));
  Noise noise(seed);
  Svf hp, band;
  hp.Set(7500, 0.7f, kRate);
  band.Set(10500, 1.2f, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float n = noise.Next();
    out[i] = (0.6f * hp.Highpass(n) + 0.5f * band.Bandpass(n)) * AttackDecay(t, 0.0005f, decay);
  }
  return out;
}

std::vector<float> BassNote(float note, size_t length) {
  std::vector<float> out(length);
  const float hz = MidiToHz(note);
  Oscillator saw, sub;
  Svf lp;
  for (size_t i = 0; i < length; ++i) {
    const float t = float(i) / kRate;
    saw.Advance(hz, kRate);
    sub.Advance(hz * 0.5f, kRate);
    // The cutoff falls from 1280 Hz towards 180 Hz, updated every eighth sample to save work.
    if (i % 8 == 0) lp.Set(180 + 1100 * std::exp(-t / 0.05f), 1.6f, kRate);
    // A 3 ms attack, a decay to 70 percent, and a 12 ms release counted back from the end, so the
    // cut-off note does not click.
    const float env = std::min(t / 0.003f, 1.0f) * (0.7f + 0.3f * std::exp(-t / 0.08f)) *
                      std::min(1.0f, float(length - i) / (0.012f * kRate));
    out[i] = env * (lp.Lowpass(saw.Saw()) + 0.6f * sub.Sine());
  }
  return out;
}

}  // namespace td::sounds::music
