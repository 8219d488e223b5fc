#include "engine/audio/dsp.h"

namespace td::dsp {

Reverb::Reverb(float rate, float size, float damping) : feedback(0.7f + 0.12f * std::min(size, 2.0f)), damp(damping) {
  // Mutually prime lengths (in samples at 44.1 kHz) so the echoes never line up into a pitch.
  const float scale = rate / 44100.0f * size;
  for (int length : {1557, 1617, 1491, 1422}) combs.push_back({Delay(size_t(length * scale)), 0});
  for (int length : {556, 441}) allpasses.emplace_back(size_t(length * rate / 44100.0f));
}

float Reverb::Process(float x) {
  float out = 0;
  for (Comb& c : combs) {
    const float y = c.delay.Read();
    c.store = Flush(y * (1 - damp) + c.store * damp);
    c.delay.Write(x + c.store * feedback);
    out += y;
  }
  out *= 0.25f;
  for (Delay& a : allpasses) {
    const float buffered = a.Read();
    a.Write(Flush(out + buffered * 0.5f));
    out = buffered - out;
  }
  return out;
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0) return;
  const float k = peak / loudest;
  for (float& s : samples) s *= k;
}

void AddReverb(std::vector<float>& samples, float rate, float wet, float tailSeconds, float size) {
  Reverb reverb(rate, size);
  const size_t dryLength = samples.size();
  samples.resize(dryLength + size_t(tailSeconds * rate), 0.0f);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float dry = i < dryLength ? samples[i] : 0.0f;
    samples[i] = dry + wet * reverb.Process(dry);
  }
  // The tail dies into silence rather than stopping short.
  const size_t fade = std::min(samples.size(), size_t(0.05f * rate));
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace td::dsp
