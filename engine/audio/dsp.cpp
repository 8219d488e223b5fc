/*
 * Builds a mono reverb and edits finished sample buffers in place: mixing, levelling, removing
 * offset, turning loops and fading tails. AddReverb feeds each sample through one fresh Reverb in
 * order, because the delay lines carry the sound forward. Functions that take a channel count
 * treat the buffer as interleaved frames. RemoveDc and AddReverb can shift the peak, so an exact
 * peak needs Normalize after them.
 */
#include "engine/audio/dsp.h"

namespace td::dsp {

// Feedback is 0.82 at size 1 and stops at 0.94 from size 2 up; staying below 1 is what makes the
// echoes die away.
Reverb::Reverb(float rate, float size, float damping) : feedback(0.7f + 0.12f * std::min(size, 2.0f)), damp(damping) {
  // Mutually prime lengths (in samples at 44.1 kHz) so the echoes never line up into a pitch.
  const float scale = rate / 44100.0f * size;
  for (int length : {1557, 1617, 1491, 1422}) combs.push_back({Delay(size_t(length * scale)), 0});
  // These lengths follow the rate but not `size`: at 48 kHz, 556 becomes 605.
  for (int length : {556, 441}) allpasses.emplace_back(size_t(length * rate / 44100.0f));
}

float Reverb::Process(float x) {
  float out = 0;
  for (Comb& c : combs) {
    const float y = c.delay.Read();
    // The low-pass sits inside the feedback loop, so each pass round loses more treble.
    c.store = Flush(y * (1 - damp) + c.store * damp);
    // Must follow the Read above, as both use the same slot and this overwrites it.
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

// `src` must not be `dst` itself, since the resize would change both. Any gap before `at` is
// filled with silence.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Empty or silent input stays as it is, avoiding a division by zero.
  if (loudest <= 0) return;
  const float k = peak / loudest;
  for (float& s : samples) s *= k;
}

void RemoveDc(std::vector<float>& samples, int channels, bool loop, float rate) {
  const size_t frames = samples.size() / size_t(std::max(channels, 1));
  if (frames < 2) return;
  if (!loop)
    for (int c = 0; c < channels; ++c) {
      OnePole blocker;
      blocker.Set(20, rate);
      for (size_t i = 0; i < frames; ++i) {
        float& x = samples[i * size_t(channels) + size_t(c)];
        x = blocker.Highpass(x);
      }
    }
  // With a loop every weight stays 1, so k below is the plain mean.
  std::vector<double> bump(frames, 1.0);
  if (!loop)
    for (size_t i = 0; i < frames; ++i) {
      const double s = std::sin(kPi * double(i) / double(frames - 1));
      bump[i] = s * s;
    }
  double bumpSum = 0;
  for (double b : bump) bumpSum += b;
  for (int c = 0; c < channels; ++c) {
    double sum = 0;
    for (size_t i = 0; i < frames; ++i) sum += samples[i * size_t(channels) + size_t(c)];
    // Five one-shot frames weigh 0, 0.5, 1, 0.5, 0, sum 2; a sample sum of 1 gives k = 0.5, and
    // exactly 1 is taken away.
    const double k = sum / bumpSum;
    for (size_t i = 0; i < frames; ++i) samples[i * size_t(channels) + size_t(c)] -= float(k * bump[i]);
  }
}

void StartLoopQuietly(std::vector<float>& samples, int channels, float rate, float seconds) {
  const size_t frames = samples.size() / size_t(std::max(channels, 1));
  const size_t search = std::min(frames, size_t(seconds * rate));
  size_t best = 0;
  float quietest = INFINITY;
  for (size_t i = 0; i < search; ++i) {
    float level = 0;
    for (int c = 0; c < channels; ++c) level += std::fabs(samples[i * size_t(channels) + size_t(c)]);
    // Strictly less, so the earliest of equal frames wins.
    if (level < quietest) {
      quietest = level;
      best = i;
    }
  }
  // Rotating by whole frames keeps the channels in place.
  std::rotate(samples.begin(), samples.begin() + std::ptrdiff_t(best * size_t(channels)), samples.end());
}

void FadeOutTail(std::vector<float>& samples, int channels, float rate, float seconds) {
  const size_t frames = samples.size() / size_t(std::max(channels, 1));
  const size_t fade = std::min(frames, size_t(seconds * rate));
  for (size_t i = 0; i < fade; ++i) {
    const float g = 0.5f - 0.5f * std::cos(kPi * float(i) / float(fade));  // 0 at the last frame
    for (int c = 0; c < channels; ++c) samples[(frames - 1 - i) * size_t(channels) + size_t(c)] *= g;
  }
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
  // Counts back from the end, so the last sample becomes zero.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace td::dsp
