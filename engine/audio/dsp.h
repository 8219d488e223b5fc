#pragma once
// Small signal-processing pieces the synthesised sounds are made of: noise, band-limited
// oscillators, filters, envelopes, delay and reverb. All work on float samples at a given rate and
// keep their own state, so each sound builds its own chain and stays repeatable.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace td::dsp {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2 * kPi;

// Repeatable white noise in -1..1.
struct Noise {
  uint32_t state = 0x9E3779B9u;
  explicit Noise(uint32_t seed = 1) : state(seed * 0x9E3779B9u + 0x7F4A7C15u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(static_cast<int32_t>(state)) * (1.0f / 2147483648.0f);
  }
};

// The correction that removes most aliasing at a saw or square edge (t: phase 0..1, dt: step).
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// sin(2 pi phase) for a phase in 0..1.
inline float FastSine(float phase) {
  const float z = 2 * phase - 1;  // -1..1, where sin(2 pi phase) = -sin(pi z)
  float s = 4 * z * (1 - std::fabs(z));
  s = 0.225f * (s * std::fabs(s) - s) + s;
  return -s;
}

// A phase that advances by frequency / rate each sample; the waves read it.
struct Oscillator {
  float phase = 0;
  float step = 0;
  void Advance(float hz, float rate) {
    step = std::clamp(hz / rate, 0.0f, 0.5f);
    phase += step;
    if (phase >= 1) phase -= 1;
  }
  // A parabola with one refinement step: within 0.1 % of a sine, far cheaper than std::sin.
  float Sine() const { return FastSine(phase); }
  float Saw() const { return 2 * phase - 1 - PolyBlep(phase, step); }
  // Pulse with the given duty (0.5: square).
  float Pulse(float duty = 0.5f) const {
    float t2 = phase + (1 - duty);
    if (t2 >= 1) t2 -= 1;
    return (phase < duty ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(t2, step);
  }
  float Triangle() const { return 1 - 4 * std::fabs(phase - 0.5f); }
};

// Decaying feedback ends in denormal floats, which are many times slower to compute; below this
// level a state is as good as zero.
inline float Flush(float x) { return std::fabs(x) < 1e-15f ? 0.0f : x; }

// One-pole low-pass (and the matching high-pass as its remainder).
struct OnePole {
  float a = 1, z = 0;
  void Set(float hz, float rate) { a = 1 - std::exp(-kTwoPi * hz / rate); }
  float Lowpass(float x) { return z = Flush(z + a * (x - z)); }
  float Highpass(float x) { return x - Lowpass(x); }
};

// State-variable filter (trapezoidal): cheap to retune every sample, stable at any setting.
struct Svf {
  float k = 1, a1 = 1, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
  float low = 0, band = 0, high = 0;
  void Set(float hz, float q, float rate) {
    const float g = std::tan(kPi * std::clamp(hz, 10.0f, rate * 0.45f) / rate);
    k = 1 / std::max(q, 0.05f);
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  void Process(float x) {
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = Flush(2 * v1 - ic1);
    ic2 = Flush(2 * v2 - ic2);
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
  }
  float Lowpass(float x) {
    Process(x);
    return low;
  }
  float Bandpass(float x) {
    Process(x);
    return band * k;  // unity gain at the centre
  }
  float Highpass(float x) {
    Process(x);
    return high;
  }
};

// e^x for x <= 0, to about 1e-5, for envelopes computed every sample (std::exp costs several times
// more and the sounds are made at start-up).
inline float FastExpNegative(float x) {
  if (x < -80) return 0;
  const float y = x * 1.44269504f;  // log2(e)
  const float n = std::floor(y);
  const float f = y - n;
  const float p = 1 + f * (0.693147f + f * (0.240227f + f * (0.0555041f + f * (0.00961813f + f * 0.00133336f))));
  // 2^n straight into the exponent bits (n stays well inside the normal range above -80).
  return p * std::bit_cast<float>(static_cast<uint32_t>(static_cast<int32_t>(n) + 127) << 23);
}

// Attack then exponential decay; `t` in seconds from the start.
inline float AttackDecay(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return FastExpNegative(-(t - attack) / decay);
}

// Attack, hold, then exponential release.
inline float AttackHoldRelease(float t, float attack, float hold, float release) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  return FastExpNegative(-(t - attack - hold) / release);
}

inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12); }

// A feedback delay line.
struct Delay {
  std::vector<float> line;
  size_t at = 0;
  explicit Delay(size_t samples) : line(std::max<size_t>(samples, 1), 0.0f) {}
  float Read() const { return line[at]; }
  void Write(float x) {
    line[at] = x;
    if (++at == line.size()) at = 0;
  }
};

// A small room: four damped combs into two all-passes (the classic Schroeder layout).
class Reverb {
 public:
  explicit Reverb(float rate, float size = 1.0f, float damping = 0.3f);
  float Process(float x);

 private:
  struct Comb {
    Delay delay;
    float store = 0;
  };
  std::vector<Comb> combs;
  std::vector<Delay> allpasses;
  float feedback;
  float damp;
};

// Tape-style saturation that never exceeds +-1 (a rational fit of tanh, cheap enough per sample).
inline float SoftClip(float x) {
  if (x <= -3) return -1;
  if (x >= 3) return 1;
  const float x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}

// Adds `src` into `dst` from sample `at` on, times `gain`, growing `dst` as needed.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain = 1);
// Scales so the loudest sample is `peak`.
void Normalize(std::vector<float>& samples, float peak);
// Takes out the sound's DC, per channel of `channels` interleaved. A loop loses its mean, a
// constant, which keeps its seam. A one-shot passes a DC blocker (20 Hz), which takes out the
// offset of each note where it sounds, and then loses what mean is left as a slow bump that is
// zero at both ends, so it still starts and ends where it did.
void RemoveDc(std::vector<float>& samples, int channels, bool loop, float rate);
// Turns a loop round so that it starts at its quietest frame within the first `seconds`: a loop
// that starts from silence on a loud sample clicks, wherever it joins itself.
void StartLoopQuietly(std::vector<float>& samples, int channels, float rate, float seconds);
// Fades the last `seconds` out along a half cosine, so a sound never stops on a cut.
void FadeOutTail(std::vector<float>& samples, int channels, float rate, float seconds);
// Adds a reverb tail of `wet` to `samples` (mono), extending it by `tailSeconds`.
void AddReverb(std::vector<float>& samples, float rate, float wet, float tailSeconds, float size = 1.0f);

}  // namespace td::dsp
