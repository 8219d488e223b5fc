#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/sound_designs.h"

// The sounds of the race: countdown, warnings, stingers and the cues of a well-timed move.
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
  // Notes struck together start their saws at different phases, so their edges never line up into
  // one big step.
  a.phase = std::fmod(note * 0.37f, 1.0f);
  b.phase = std::fmod(note * 0.61f, 1.0f);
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
  for (int i = 0; i < 4; ++i) MixInto(out, Pluck(run[i], 0.4f, 3, 0.18f), Samples(0.085f * float(i)), 0.7f);
  for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) MixInto(out, Pluck(note, 1.3f, 5, 0.55f), Samples(0.36f), 0.5f);
  // A sparkle an octave above the top of the chord.
  MixInto(out, Pluck(96, 0.6f, 3, 0.12f), Samples(0.36f), 0.25f);
  MixInto(out, Pluck(100, 0.6f, 3, 0.12f), Samples(0.44f), 0.2f);
  AddReverb(out, kRate, 0.3f, 0.8f, 1.2f);
  // Plucks die fast: a little saturation thickens the chord so the win sounds at least as loud as
  // the sustained lose.
  Normalize(out, 1.0f);
  for (float& x : out) x = SoftClip(1.6f * x);
  Normalize(out, 0.7f);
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
  Normalize(out, 0.6f);
  return out;
}

namespace {
// A struck glass ping: the note and its octave, the octave fading first.
std::vector<float> Ping(float note, float seconds, float decay) {
  std::vector<float> out(Samples(seconds));
  const float hz = MidiToHz(note);
  Oscillator a, b;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    a.Advance(hz, kRate);
    b.Advance(hz * 2.003f, kRate);
    out[i] = a.Sine() * AttackDecay(t, 0.002f, decay) + 0.4f * b.Sine() * AttackDecay(t, 0.001f, decay * 0.4f);
  }
  return out;
}
}  // namespace

std::vector<float> PerfectShiftCue() {
  // A bright rising fifth, quick enough to land inside the shift.
  std::vector<float> out;
  MixInto(out, Ping(88, 0.35f, 0.09f), 0, 0.6f);
  MixInto(out, Ping(95, 0.45f, 0.14f), Samples(0.055f), 0.7f);
  AddReverb(out, kRate, 0.2f, 0.35f, 0.7f);
  Normalize(out, 0.8f);
  return out;
}

std::vector<float> PerfectLaunchCue() {
  // A run up a major chord over a rising whoosh: off the line like a shot.
  std::vector<float> out(Samples(0.45f));
  Noise noise(43);
  Svf sweep;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    if (i % 16 == 0) sweep.Set(800 + 5000 * t / 0.45f, 1.5f, kRate);
    out[i] = 0.35f * sweep.Bandpass(noise.Next()) * AttackHoldRelease(t, 0.15f, 0.1f, 0.06f);
  }
  const float run[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) MixInto(out, Ping(run[k], 0.4f, 0.1f + 0.04f * float(k)), Samples(0.05f * float(k)), 0.5f);
  AddReverb(out, kRate, 0.2f, 0.4f, 0.8f);
  Normalize(out, 0.8f);
  return out;
}

}  // namespace td::sounds
