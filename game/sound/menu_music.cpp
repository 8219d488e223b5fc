#include <map>

#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/music_parts.h"
#include "game/sound/sound_designs.h"

// The menu music: eight bars of a relaxed electronic groove in A minor (Am7, Fmaj7, Cadd9, G, twice),
// with four-on-the-floor drums, an off-beat bass, a pad that ducks under the kick and an arpeggio
// that steps up in the second half. Everything that rings past the end (echoes, reverb, a late hat) wraps round to the
// start, so the loop repeats without a seam.
namespace td::sounds {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
constexpr size_t kStep = 5292;  // a sixteenth at 125 beats a minute: 0.12 s exactly
constexpr size_t kBar = kStep * 16;
constexpr int kBars = 8;
constexpr size_t kLoop = kBar * kBars;
using namespace dsp;
using namespace music;

// One chord of the pad for one bar, two detuned saws a note, spread left and right. The pad never
// opens its filter past a few kHz, so it is made at half the rate and stretched back, which halves the
// biggest cost of the loop.
void PadBar(StereoLoop& mix, size_t barStart, const float (&notes)[4], float gain, const std::vector<float>& duck) {
  constexpr float kHalfRate = kRate / 2;
  constexpr size_t kHalfBar = kBar / 2;
  Oscillator osc[8];
  float hz[8];
  for (int v = 0; v < 8; ++v) hz[v] = MidiToHz(notes[v / 2]) * ((v & 1) ? 1.0035f : 0.9965f);
  Svf lpL, lpR;
  float lastL = 0, lastR = 0;
  for (size_t i = 0; i < kHalfBar; ++i) {
    const float t = float(i) / kHalfRate;
    const float barT = float(kHalfBar - i) / kHalfRate;
    const float env = std::min(t / 0.05f, 1.0f) * std::min(barT / 0.06f, 1.0f);
    float l = 0, r = 0;
    for (int v = 0; v < 8; ++v) {
      osc[v].Advance(hz[v], kHalfRate);
      ((v & 1) ? r : l) += osc[v].Saw();
    }
    if (i % 8 == 0) {
      // The filter opens and closes once every four bars.
      const float sweep = 0.5f - 0.5f * std::cos(kTwoPi * float(barStart % (kBar * 4) + 2 * i) / float(kBar * 4));
      lpL.Set(1100 + 2200 * sweep, 0.8f, kHalfRate);
      lpR.Set(1160 + 2200 * sweep, 0.8f, kHalfRate);
    }
    const float yl = gain * env * lpL.Lowpass(l), yr = gain * env * lpR.Lowpass(r);
    for (size_t k = 0; k < 2; ++k) {
      const size_t at = 2 * i + k;
      const float g = duck[at % duck.size()], u = float(k + 1) * 0.5f;
      mix.left[barStart + at] += g * (lastL + (yl - lastL) * u);
      mix.right[barStart + at] += g * (lastR + (yr - lastR) * u);
    }
    lastL = yl;
    lastR = yr;
  }
}

std::vector<float> ArpNote(float note) {
  std::vector<float> out(size_t(0.3f * kRate));
  const float hz = MidiToHz(note);
  Oscillator a, b;
  Svf lp;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    a.Advance(hz, kRate);
    b.Advance(hz * 2.004f, kRate);
    if (i % 8 == 0) lp.Set(500 + 3500 * std::exp(-t / 0.05f), 1.3f, kRate);
    out[i] = lp.Lowpass(0.7f * a.Pulse(0.25f) + 0.3f * b.Saw()) * AttackDecay(t, 0.002f, 0.09f) *
             std::min(1.0f, float(out.size() - i) / 300.0f);
  }
  return out;
}
}  // namespace

std::vector<float> MenuMusicStereo() {
  const float chords[4][4] = {{57, 60, 64, 67}, {53, 57, 60, 64}, {55, 60, 62, 64}, {55, 59, 62, 67}};
  const float roots[4] = {45, 41, 48, 43};
  StereoLoop mix(kLoop);

  // The pad and the bass repeat every four bars: make the first four and copy them.
  // Sidechain feel: the pad breathes out at every kick.
  std::vector<float> duck(kStep * 4);
  for (size_t i = 0; i < duck.size(); ++i) duck[i] = 1 - 0.55f * std::exp(-float(i) / kRate / 0.11f);
  for (int bar = 0; bar < 4; ++bar) PadBar(mix, kBar * size_t(bar), chords[bar], 0.08f, duck);
  const int bassSteps[] = {0, 3, 6, 8, 10, 14};
  const float bassOffsets[] = {0, 0, 0, 12, 0, 7};
  const size_t bassLengths[] = {2, 2, 2, 2, 3, 2};
  std::map<std::pair<float, size_t>, std::vector<float>> bassNotes;
  for (int bar = 0; bar < 4; ++bar)
    for (int k = 0; k < 6; ++k) {
      const auto key = std::make_pair(roots[bar] + bassOffsets[k], kStep * bassLengths[k] - kStep / 4);
      auto it = bassNotes.find(key);
      if (it == bassNotes.end()) it = bassNotes.emplace(key, BassNote(key.first, key.second)).first;
      mix.Add(it->second, kBar * size_t(bar) + kStep * size_t(bassSteps[k]), 0.2f);
    }
  std::copy_n(mix.left.begin(), kBar * 4, mix.left.begin() + kBar * 4);
  std::copy_n(mix.right.begin(), kBar * 4, mix.right.begin() + kBar * 4);

  // Drums: kick on every beat, clap on two and four, hats on the off-beats with sixteenths in the
  // second half, an open hat before each new phrase and a clap roll into the loop's return.
  const auto kick = Kick(), clap = Clap(), hat = Hat(0.025f, 47), hatSoft = Hat(0.015f, 53), open = Hat(0.14f, 59);
  for (int bar = 0; bar < kBars; ++bar) {
    const size_t b = kBar * size_t(bar);
    for (int beat = 0; beat < 4; ++beat) mix.Add(kick, b + kStep * 4 * size_t(beat), 0.5f);
    mix.Add(clap, b + kStep * 4, 0.4f, 0.05f);
    if (bar != kBars - 1) mix.Add(clap, b + kStep * 12, 0.4f, 0.05f);
    for (int s = 2; s < 16; s += 4) mix.Add(hat, b + kStep * size_t(s), 0.3f, 0.3f);
    if (bar >= 4)
      for (int s = 1; s < 16; s += 2) mix.Add(hatSoft, b + kStep * size_t(s), 0.1f, 0.35f);
    if (bar % 4 == 3) mix.Add(open, b + kStep * 14, 0.16f, -0.25f);
  }
  for (int s = 12; s < 16; ++s) mix.Add(clap, kBar * (kBars - 1) + kStep * size_t(s), 0.2f + 0.07f * float(s - 12), 0.05f);

  // The arpeggio, on eighths in the first half and on sixteenths in the second, with a ping-pong
  // echo three sixteenths long run round the loop twice so its tail comes back in at the top.
  std::vector<float> arp(kLoop, 0.0f);
  const int pattern[] = {0, 1, 2, 3, 2, 1, 3, 1};
  std::map<float, std::vector<float>> arpNotes;
  for (int bar = 0; bar < kBars; ++bar)
    for (int s = 0; s < 16; s += bar < 4 ? 2 : 1) {
      const float note = chords[bar % 4][pattern[s % 8]] + 12;
      auto it = arpNotes.find(note);
      if (it == arpNotes.end()) it = arpNotes.emplace(note, ArpNote(note)).first;
      const size_t at = kBar * size_t(bar) + kStep * size_t(s);
      const float gain = s % 4 == 0 ? 0.15f : 0.11f;
      for (size_t i = 0; i < it->second.size(); ++i) arp[(at + i) % kLoop] += gain * it->second[i];
    }
  Delay echoL(kStep * 3), echoR(kStep * 3);
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < kLoop; ++i) {
      const float dry = arp[i];
      const float l = echoL.Read(), r = echoR.Read();
      echoL.Write(dry + r * 0.4f);
      echoR.Write(l * 0.4f);
      if (pass == 1) {
        mix.left[i] += dry * 0.9f + l * 0.5f;
        mix.right[i] += dry * 0.9f + r * 0.5f;
      }
    }

  return mix.Interleaved(1.1f, 0.7f);
}

}  // namespace td::sounds
