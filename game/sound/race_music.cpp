#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/music_parts.h"
#include "game/sound/sound_designs.h"

// The race's music bed: four bars at 140 beats a minute in A minor (Am, F, C, G) of straight
// driving drums, a sixteenth-note bass and off-beat stabs. It is made to sit under the engines: no
// pad, nothing sustained in the engine's band, the energy in the kick, the hats and the stabs' bite.
namespace td::sounds {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
constexpr size_t kStep = 4725;  // a sixteenth at 140 beats a minute, exactly
constexpr size_t kBar = kStep * 16;
constexpr int kBars = 4;
using namespace dsp;
using namespace music;

// A short bright chord: three saws through a closing filter, cut before the next beat.
std::vector<float> Stab(const float (&notes)[3]) {
  std::vector<float> out(kStep * 2);
  Oscillator osc[3];
  Svf lp;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    float x = 0;
    for (int v = 0; v < 3; ++v) {
      osc[v].Advance(MidiToHz(notes[v]), kRate);
      x += osc[v].Saw();
    }
    if (i % 8 == 0) lp.Set(900 + 3500 * std::exp(-t / 0.04f), 1.2f, kRate);
    out[i] = lp.Lowpass(x) * AttackDecay(t, 0.002f, 0.07f) * std::min(1.0f, float(out.size() - i) / 400.0f);
  }
  return out;
}
}  // namespace

std::vector<float> RaceMusicStereo() {
  const float chords[kBars][3] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
  const float roots[kBars] = {33, 29, 36, 31};
  StereoLoop mix(kBar * kBars);
  const auto kick = Kick(), clap = Clap(), hat = Hat(0.02f, 81), open = Hat(0.1f, 83);
  for (int bar = 0; bar < kBars; ++bar) {
    const size_t b = kBar * size_t(bar);
    for (int beat = 0; beat < 4; ++beat) mix.Add(kick, b + kStep * 4 * size_t(beat), 0.45f);
    mix.Add(clap, b + kStep * 4, 0.35f);
    mix.Add(clap, b + kStep * 12, 0.35f);
    for (int s = 0; s < 16; ++s) mix.Add(hat, b + kStep * size_t(s), s % 4 == 2 ? 0.3f : 0.14f, 0.3f);
    mix.Add(open, b + kStep * 14, 0.15f, -0.3f);
    // The bass rolls on every sixteenth but the beat, an octave up on the last of each beat.
    const auto low = BassNote(roots[bar] + 12, kStep - kStep / 5), high = BassNote(roots[bar] + 24, kStep - kStep / 5);
    for (int s = 0; s < 16; ++s)
      if (s % 4 != 0) mix.Add(s % 4 == 3 ? high : low, b + kStep * size_t(s), 0.14f);
    const auto stab = Stab(chords[bar]);
    for (int s : {2, 6, 10, 13}) mix.Add(stab, b + kStep * size_t(s), 0.16f, s % 2 ? 0.35f : -0.35f);
  }
  return mix.Interleaved(1.2f, 0.7f);
}

}  // namespace td::sounds
