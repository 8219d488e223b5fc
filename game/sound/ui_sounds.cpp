#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "game/sound/sound_designs.h"

// The menus' sounds: clicks, the paint spray, the opponent draw and the alerts.
namespace td::sounds {

namespace {
constexpr float kRate = AudioSystem::kSampleRate;
using namespace dsp;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }

// A short tonal blip whose pitch falls from `fromHz` to `toHz`, with a breath of noise on the attack.
std::vector<float> Blip(float fromHz, float toHz, float decay, float noiseLevel, float noiseHz, uint32_t seed) {
  std::vector<float> out(Samples(decay * 7 + 0.003f));
  Oscillator osc;
  Noise noise(seed);
  Svf band;
  band.Set(noiseHz, 1.5f, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    osc.Advance(toHz + (fromHz - toHz) * std::exp(-t / 0.008f), kRate);
    out[i] = osc.Sine() * AttackDecay(t, 0.001f, decay) +
             noiseLevel * band.Bandpass(noise.Next()) * AttackDecay(t, 0.0005f, 0.003f);
  }
  return out;
}

// A mallet note: the fundamental and the quickly fading fourth and tenth partials of a bar.
std::vector<float> Mallet(float note, float seconds) {
  std::vector<float> out(Samples(seconds));
  const float hz = MidiToHz(note);
  Oscillator a, b, c;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    a.Advance(hz, kRate);
    b.Advance(hz * 3.93f, kRate);
    c.Advance(hz * 9.8f, kRate);
    out[i] = a.Sine() * AttackDecay(t, 0.002f, 0.28f) + 0.35f * b.Sine() * AttackDecay(t, 0.001f, 0.05f) +
             0.12f * c.Sine() * AttackDecay(t, 0.0005f, 0.012f);
  }
  return out;
}

// A struck bell: frequency modulation at an inharmonic ratio, the brightness dying with the note.
std::vector<float> Bell(float note, float seconds) {
  std::vector<float> out(Samples(seconds));
  const float hz = MidiToHz(note);
  Oscillator carrier, modulator;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    modulator.Advance(hz * 1.4f, kRate);
    const float index = 2.2f * std::exp(-t / 0.25f);
    carrier.Advance(hz, kRate);
    float phase = carrier.phase + index / kTwoPi * modulator.Sine();
    phase -= std::floor(phase);
    out[i] = FastSine(phase) * AttackDecay(t, 0.002f, 0.55f);
  }
  return out;
}

// Copies a mono sound into a short feedback echo (the delay helps small sounds feel placed).
void Echo(std::vector<float>& s, float seconds, float feedback, float wet) {
  Delay d(Samples(seconds));
  s.resize(s.size() + Samples(seconds * 4), 0.0f);
  for (float& x : s) {
    const float echo = d.Read();
    d.Write(x + echo * feedback);
    x += wet * echo;
  }
}
}  // namespace

std::vector<float> ButtonClick() {
  auto out = Blip(1900, 1100, 0.012f, 0.35f, 4500, 3);
  Normalize(out, 0.6f);
  return out;
}

std::vector<float> EnoughCurrencyClick() {
  // A bright two-step "ka-ching": a click, then a rising pair of mallet notes.
  auto out = Blip(2200, 1400, 0.01f, 0.4f, 5000, 4);
  MixInto(out, Mallet(88, 0.25f), Samples(0.03f), 0.55f);
  MixInto(out, Mallet(95, 0.35f), Samples(0.09f), 0.5f);
  Echo(out, 0.11f, 0.25f, 0.2f);
  Normalize(out, 0.65f);
  return out;
}

std::vector<float> NotEnoughCurrencyClick() {
  // A low "uh-uh": two short falling buzzes, dull but with enough edge to be heard on a phone.
  std::vector<float> out;
  const float notes[2][2] = {{57, 55}, {53, 50}};
  for (int k = 0; k < 2; ++k) {
    std::vector<float> buzz(Samples(0.12f));
    Oscillator osc;
    Svf lp;
    lp.Set(1600, 0.9f, kRate);
    for (size_t i = 0; i < buzz.size(); ++i) {
      const float t = float(i) / kRate, u = t / 0.12f;
      osc.Advance(MidiToHz(notes[k][0] + (notes[k][1] - notes[k][0]) * u), kRate);
      buzz[i] = lp.Lowpass(osc.Pulse()) * AttackHoldRelease(t, 0.004f, 0.06f, 0.015f);
    }
    MixInto(out, buzz, Samples(0.15f * float(k)), k == 0 ? 1.0f : 0.85f);
  }
  Normalize(out, 0.4f);
  return out;
}

std::vector<float> Spray() {
  // The rattle of the ball in the can, then the hiss of the nozzle.
  std::vector<float> out(Samples(0.75f));
  Noise noise(17);
  Svf hiss, air, rattle;
  hiss.Set(6500, 0.8f, kRate);
  air.Set(3200, 0.5f, kRate);
  rattle.Set(2400, 6, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    const float n = noise.Next();
    const float spurt = 0.85f + 0.15f * std::sin(kTwoPi * 23 * t) * std::exp(-t / 0.2f);
    const float body = AttackHoldRelease(t - 0.06f, 0.03f, 0.45f, 0.06f) * spurt;
    float clack = 0;
    for (float at : {0.0f, 0.035f}) clack += AttackDecay(t - at, 0.0003f, 0.004f);
    out[i] = body * (0.6f * hiss.Bandpass(n) + 0.3f * air.Highpass(n)) + 0.8f * clack * rattle.Bandpass(n);
  }
  Normalize(out, 0.6f);
  return out;
}

std::vector<float> DrawTick() {
  // A wood-block tick, short enough to repeat many times a second.
  auto out = Blip(2600, 2100, 0.006f, 0.5f, 3500, 29);
  Normalize(out, 0.5f);
  return out;
}

std::vector<float> OpponentFoundChime() {
  std::vector<float> out;
  MixInto(out, Bell(88, 1.3f), 0, 0.6f);
  MixInto(out, Bell(95, 1.4f), Samples(0.12f), 0.55f);
  AddReverb(out, kRate, 0.25f, 0.7f, 1.1f);
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> PurchaseFanfare() {
  auto out = Blip(2600, 1800, 0.012f, 0.5f, 6000, 23);
  const float notes[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) MixInto(out, Bell(notes[k], 0.5f + 0.2f * float(k)), Samples(0.05f + 0.07f * float(k)), 0.5f);
  Echo(out, 0.12f, 0.25f, 0.2f);
  AddReverb(out, kRate, 0.2f, 0.5f, 0.9f);
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> NotificationAlert() {
  std::vector<float> out;
  const float notes[] = {79, 84, 88};
  for (int k = 0; k < 3; ++k) MixInto(out, Mallet(notes[k], 0.6f), Samples(0.075f * float(k)), 0.6f);
  Echo(out, 0.16f, 0.3f, 0.25f);
  AddReverb(out, kRate, 0.15f, 0.4f, 0.8f);
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> PopupWhoosh() {
  // A panel sliding in: a quick rising swish of air and a soft blip as it lands.
  std::vector<float> out(Samples(0.2f));
  Noise noise(19);
  Svf sweep;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    if (i % 16 == 0) sweep.Set(700 + 2600 * t / 0.2f, 1.4f, kRate);
    out[i] = 0.5f * sweep.Bandpass(noise.Next()) * AttackHoldRelease(t, 0.09f, 0.02f, 0.025f);
  }
  MixInto(out, Blip(900, 1400, 0.03f, 0.1f, 3000, 23), Samples(0.09f), 0.5f);
  Normalize(out, 0.55f);
  return out;
}

}  // namespace td::sounds
