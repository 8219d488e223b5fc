// measure_sound: the levels of a recorded run, second by second, and how each alert of the lessons
// stands out of what plays under it.
//   measure_sound FILE.wav [JOURNEY.json]
// FILE.wav is 16-bit PCM or 32-bit float (plain or extensible), as OpenAL Soft's wave writer
// leaves it. JOURNEY.json is `tarmacdash journey --json` of the same run: its tutorial's popups
// that play the alert are looked for in the recording at their time on the game's clock.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

struct Recording {
  int channels = 0;
  int rate = 0;
  bool isFloat = false;
  std::vector<float> frames;  // the loudest channel of each frame, by absolute value, signed
  int clipped = 0;            // samples at or beyond full scale
};

uint32_t U32(const std::vector<char>& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(const std::vector<char>& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

bool Read(const std::string& path, Recording& r, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE") {
    error = "not a WAV file";
    return false;
  }
  int bits = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id(b.data() + at, 4);
    uint32_t size = U32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      uint16_t tag = U16(b, body);
      r.channels = U16(b, body + 2);
      r.rate = static_cast<int>(U32(b, body + 4));
      bits = U16(b, body + 14);
      if (tag == 0xFFFE && body + 26 <= b.size()) tag = U16(b, body + 24);  // the sub-format's first word
      if (tag != 1 && tag != 3) {
        error = "sample format " + std::to_string(tag) + " is neither PCM nor float";
        return false;
      }
      r.isFloat = tag == 3;
    } else if (id == "data") {
      // A writer that was not closed leaves the size unset: the data runs to the end of the file.
      if (size == 0 || size == 0xFFFFFFFF || body + size > b.size()) size = static_cast<uint32_t>(b.size() - body);
      if (!r.channels || (r.isFloat ? bits != 32 : bits != 16)) {
        error = "expected 16-bit PCM or 32-bit float samples";
        return false;
      }
      const size_t bytes = bits / 8, frameBytes = bytes * static_cast<size_t>(r.channels);
      for (size_t f = body; f + frameBytes <= body + size; f += frameBytes) {
        float loudest = 0;
        for (int c = 0; c < r.channels; ++c) {
          const size_t s = f + static_cast<size_t>(c) * bytes;
          float v = 0;
          if (r.isFloat) {
            const uint32_t raw = U32(b, s);
            std::memcpy(&v, &raw, 4);
          } else {
            v = static_cast<int16_t>(U16(b, s)) / 32768.0f;
          }
          if (std::abs(v) >= (r.isFloat ? 1.0f : 32767.0f / 32768.0f)) ++r.clipped;
          if (std::abs(v) > std::abs(loudest)) loudest = v;
        }
        r.frames.push_back(loudest);
      }
      return true;
    }
    at = body + size + (size & 1);
  }
  error = "no data chunk";
  return false;
}

double Db(double v) { return v > 0 ? 20 * std::log10(v) : -INFINITY; }

double Rms(const Recording& r, double from, double to) {
  const size_t a = static_cast<size_t>(std::max(0.0, from) * r.rate);
  const size_t z = std::min(r.frames.size(), static_cast<size_t>(std::max(0.0, to) * r.rate));
  if (z <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < z; ++i) sum += double(r.frames[i]) * r.frames[i];
  return std::sqrt(sum / double(z - a));
}

double Peak(const Recording& r, double from, double to) {
  const size_t a = static_cast<size_t>(std::max(0.0, from) * r.rate);
  const size_t z = std::min(r.frames.size(), static_cast<size_t>(std::max(0.0, to) * r.rate));
  float peak = 0;
  for (size_t i = a; i < z; ++i) peak = std::max(peak, std::abs(r.frames[i]));
  return peak;
}

// The loudest 50 ms in the window, as RMS.
double LoudestBurst(const Recording& r, double from, double to) {
  double best = 0;
  for (double t = from; t + 0.05 <= to; t += 0.01) best = std::max(best, Rms(r, t, t + 0.05));
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: measure_sound FILE.wav [JOURNEY.json]\n");
    return 2;
  }
  Recording rec;
  std::string error;
  if (!Read(argv[1], rec, error)) {
    std::fprintf(stderr, "measure_sound: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const double length = double(rec.frames.size()) / rec.rate;
  std::printf("%s: %.1f s, %d channels, %d Hz, %s\n", argv[1], length, rec.channels, rec.rate,
              rec.isFloat ? "32-bit float" : "16-bit PCM");
  std::printf("second   RMS dBFS  peak dBFS\n");
  std::vector<int> silent;
  for (int s = 0; s < static_cast<int>(std::ceil(length)); ++s) {
    const double rms = Rms(rec, s, s + 1), peak = Peak(rec, s, s + 1);
    std::printf("%6d  %9.1f  %9.1f%s\n", s, Db(rms), Db(peak), Db(rms) < -60 ? "  silent" : "");
    if (Db(rms) < -60) silent.push_back(s);
  }
  std::printf("silent seconds (RMS under -60 dBFS): %zu", silent.size());
  for (int s : silent) std::printf(" %d", s);
  std::printf("\nsamples at full scale: %d; peak %.1f dBFS\n", rec.clipped, Db(Peak(rec, 0, length)));
  if (argc < 3) return 0;

  std::ifstream in(argv[2]);
  const nlohmann::json journey = nlohmann::json::parse(in, nullptr, false);
  if (journey.is_discarded() || !journey.contains("tutorial") || !journey["tutorial"].contains("popups")) {
    std::fprintf(stderr, "measure_sound: %s is not a journey's JSON\n", argv[2]);
    return 1;
  }
  std::printf("the lessons' alerts (the loudest 50 ms in the second after the popup, against the second before)\n");
  for (const nlohmann::json& popup : journey["tutorial"]["popups"]) {
    if (!popup.value("sound", false)) continue;
    const double at = popup["seconds"];
    const double burst = LoudestBurst(rec, at, at + 1), before = Rms(rec, at - 1, at), peak = Peak(rec, at, at + 1);
    std::printf("  %-16s at %6.2f s: loudest %6.1f dBFS, peak %6.1f dBFS, %5.1f dB over the second before (%.1f dBFS)\n",
                popup["step"].get<std::string>().c_str(), at, Db(burst), Db(peak), Db(burst) - Db(before), Db(before));
  }
  return 0;
}
