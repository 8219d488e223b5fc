#pragma once
// Measurements on rendered audio, for the audio tests.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "engine/core/engine.h"

namespace td::test {

inline float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float p = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

inline float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  double sum = 0;
  to = std::min(to, s.size());
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? float(std::sqrt(sum / double(to - from))) : 0.0f;
}

inline float MaxJump(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float j = 0;
  for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i) j = std::max(j, std::fabs(s[i] - s[i - 1]));
  return j;
}

// In-place FFT of a power-of-two length (inverse: unscaled, divide by the length).
inline void Fft(std::vector<std::complex<double>>& a, bool inverse = false) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, (inverse ? 2 : -2) * M_PI / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Power spectrum of `count` samples from `from` (Hann window, zero-padded FFT of at least twice the
// length): bin k is k * rate / (2 * (spectrum size)).
inline std::vector<double> PowerSpectrum(const std::vector<float>& s, size_t from, size_t count) {
  size_t n = 1;
  while (n < count * 2) n <<= 1;
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < count && from + i < s.size(); ++i)
    a[i] = s[from + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(count - 1)));
  Fft(a);
  std::vector<double> p(n / 2);
  for (size_t k = 0; k < p.size(); ++k) p[k] = std::norm(a[k]);
  return p;
}

// How surely `needle` sounds in `haystack` starting somewhere in [from, to): the best normalised
// correlation over those starts (1: exactly it, however loud; near 0: not there), and where.
struct Match {
  double strength = 0;
  size_t at = 0;
};
inline Match FindSound(const std::vector<float>& haystack, size_t from, size_t to, const std::vector<float>& needle) {
  Match best;
  const size_t m = needle.size();
  if (m == 0 || from >= to || to + m > haystack.size()) return best;
  const size_t span = to - from + m;
  size_t n = 1;
  while (n < span + m) n <<= 1;
  std::vector<std::complex<double>> h(n), k(n);
  for (size_t i = 0; i < span; ++i) h[i] = haystack[from + i];
  for (size_t i = 0; i < m; ++i) k[i] = needle[i];
  Fft(h);
  Fft(k);
  for (size_t i = 0; i < n; ++i) h[i] *= std::conj(k[i]);
  Fft(h, true);
  double needleEnergy = 0;
  for (float x : needle) needleEnergy += double(x) * x;
  double window = 0;  // energy of the haystack under the needle at the current start
  for (size_t i = 0; i < m; ++i) window += double(haystack[from + i]) * haystack[from + i];
  for (size_t lag = 0; lag < to - from; ++lag) {
    const double c = h[lag].real() / double(n) / std::sqrt(needleEnergy * std::max(window, 1e-12));
    if (c > best.strength) best = {c, from + lag};
    const double out = haystack[from + lag], in = haystack[from + lag + m];
    window += in * in - out * out;
  }
  return best;
}

inline double BinHz(const std::vector<double>& spectrum, int rate) { return double(rate) / double(2 * spectrum.size()); }

// The strongest frequency (Hz) of `count` samples from `from`.
inline float DominantFrequency(const std::vector<float>& s, size_t from, size_t count, int rate) {
  const auto p = PowerSpectrum(s, from, count);
  size_t best = 1;
  for (size_t k = 1; k < p.size(); ++k)
    if (p[k] > p[best]) best = k;
  return float(double(best) * BinHz(p, rate));
}

// The strongest peak between `lowHz` and `highHz`, placed between bins by a parabola through the
// log powers of its neighbours (a few hundredths of a bin).
inline double PeakFrequency(const std::vector<double>& p, int rate, double lowHz, double highHz) {
  const double bin = BinHz(p, rate);
  const size_t lo = std::max<size_t>(1, size_t(lowHz / bin)), hi = std::min(p.size() - 2, size_t(highHz / bin) + 1);
  size_t best = lo;
  for (size_t k = lo; k <= hi; ++k)
    if (p[k] > p[best]) best = k;
  const double a = std::log(p[best - 1] + 1e-30), b = std::log(p[best] + 1e-30), c = std::log(p[best + 1] + 1e-30);
  const double shift = 0.5 * (a - c) / (a - 2 * b + c);
  return (double(best) + (std::isfinite(shift) ? shift : 0)) * bin;
}

// The power between two frequencies.
inline double BandPower(const std::vector<double>& p, int rate, double lowHz, double highHz) {
  const double bin = BinHz(p, rate);
  double sum = 0;
  for (size_t k = 1; k < p.size(); ++k)
    if (double(k) * bin >= lowHz && double(k) * bin < highHz) sum += p[k];
  return sum;
}

inline double Decibels(double powerRatio) { return 10 * std::log10(std::max(powerRatio, 1e-30)); }

// What a speaker that plays nothing below `cutHz` loses of the sound, in dB.
inline double HighPassLossDb(const std::vector<float>& s, size_t from, size_t count, int rate, double cutHz = 400) {
  const auto p = PowerSpectrum(s, from, count);
  return -Decibels(BandPower(p, rate, cutHz, rate / 2.0) / BandPower(p, rate, 0, rate / 2.0));
}

inline double Mean(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  double sum = 0;
  to = std::min(to, s.size());
  for (size_t i = from; i < to; ++i) sum += s[i];
  return to > from ? sum / double(to - from) : 0.0;
}

// Peak over RMS in dB, the median over windows of `window` samples: how much the firings stand out
// of the note (a square wave has 0 dB, a sine 3 dB).
inline double CrestDb(const std::vector<float>& s, size_t from, size_t to, size_t window = 2205) {
  std::vector<double> crest;
  for (size_t w = from; w + window <= std::min(to, s.size()); w += window) {
    const float rms = Rms(s, w, w + window);
    if (rms > 0) crest.push_back(20 * std::log10(Peak(s, w, w + window) / rms));
  }
  if (crest.empty()) return 0;
  std::sort(crest.begin(), crest.end());
  return crest[crest.size() / 2];
}

// The samples through a band-pass from `lowHz` to `highHz` (two 12 dB-per-octave slopes): a band's
// level over time, short transients included (a spectrum's window would soften them).
inline std::vector<float> BandLimited(const std::vector<float>& s, int rate, float lowHz, float highHz) {
  dsp::Svf high, low;
  high.Set(lowHz, 0.7071f, float(rate));
  low.Set(highHz, 0.7071f, float(rate));
  std::vector<float> out(s.size());
  for (size_t i = 0; i < s.size(); ++i) out[i] = low.Lowpass(high.Highpass(s[i]));
  return out;
}

// One channel of interleaved samples.
inline std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel) {
  std::vector<float> out;
  out.reserve(interleaved.size() / size_t(channels));
  for (size_t i = size_t(channel); i < interleaved.size(); i += size_t(channels)) out.push_back(interleaved[i]);
  return out;
}

// Reads a 16-bit PCM WAV file written by WriteWav into floats; empty when it is not one.
struct WavData {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;
};
inline WavData ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) { return unsigned(b[at] | (b[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  WavData w;
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " ||
      u16(20) != 1 || u16(34) != 16 || u32(4) != b.size() - 8 || u32(40) != b.size() - 44)
    return w;
  w.channels = int(u16(22));
  w.rate = int(u32(24));
  for (size_t at = 44; at + 1 < b.size(); at += 2) w.samples.push_back(float(int16_t(u16(at))) / 32767.0f);
  return w;
}

// A mono sine clip at 44.1 kHz.
inline std::shared_ptr<const AudioClip> SineClip(float seconds, float hz = 440, float amplitude = 0.5f) {
  std::vector<float> s(size_t(seconds * AudioSystem::kSampleRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2 * float(M_PI) * hz * float(i) / AudioSystem::kSampleRate);
  return AudioClip::FromFloat("sine", s, 1, AudioSystem::kSampleRate);
}

// An engine on the manual clock with an offline mix (mono unless asked): Step() plays seconds of
// frames at 60 fps and the samples pile up in audio().captured().
class OfflineAudio {
 public:
  explicit OfflineAudio(AudioOutput output = AudioOutput::Offline, int channels = 1)
      : engine(std::make_unique<ManualClock>()),
        system(engine.AddSystem(std::make_unique<AudioSystem>(output, channels))) {}
  AudioSystem& audio() { return *system; }
  void Step(double seconds) {
    const int frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      engine.manualClock()->Advance(1.0 / 60);
      engine.Step();
    }
  }
  // Captured samples from `seconds` on.
  size_t At(double seconds) const { return size_t(seconds * AudioSystem::kSampleRate); }

  Engine engine;
  AudioSystem* system;
};

}  // namespace td::test
