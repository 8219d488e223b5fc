/*
 * Turns raw or float samples into clips whose data always ends on a whole frame.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace td {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data)
    : clipName(std::move(name)),
      channelCount(std::clamp(channels, 1, 2)),
      sampleRate(std::max(frequency, 1)),
      pcm(std::move(data)) {
  // Cuts off a trailing incomplete frame, so the data and samples() agree: 5 stereo values are cut
  // to 4, which is 2 frames.
  pcm.resize(pcm.size() - pcm.size() % static_cast<size_t>(channelCount));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, const std::vector<float>& samples,
                                                      int channels, int frequency) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = FloatToPcm16(samples[i]);
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

}  // namespace td
