#pragma once
// A sound in memory: 16-bit PCM frames at a sample rate, mono or interleaved stereo.
// Clips are immutable and shared (std::shared_ptr<const AudioClip>); the audio system uploads each one
// to the device the first time it is played, so a clip outlives any one device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace td {

// A float sample in -1..1 (clamped) as 16-bit PCM, rounded to nearest.
inline int16_t FloatToPcm16(float x) {
  x = x < -1.0f ? -1.0f : (x > 1.0f ? 1.0f : x);
  return static_cast<int16_t>(x * 32767.0f + (x >= 0 ? 0.5f : -0.5f));
}

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data);
  // From float samples in -1..1 (interleaved when stereo); values beyond are clamped.
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, const std::vector<float>& samples,
                                                    int channels, int frequency);

  const std::string& name() const { return clipName; }
  int channels() const { return channelCount; }
  int frequency() const { return sampleRate; }
  // Frames (one sample per channel).
  int samples() const { return static_cast<int>(pcm.size()) / channelCount; }
  // Seconds.
  float length() const { return static_cast<float>(samples()) / static_cast<float>(sampleRate); }
  const std::vector<int16_t>& data() const { return pcm; }

 private:
  std::string clipName;
  int channelCount;
  int sampleRate;
  std::vector<int16_t> pcm;
};

}  // namespace td
