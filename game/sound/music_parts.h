#pragma once
// The instruments the game's music is made of: a drum kit, a bass and a stereo bus that wraps what
// rings past the end of a loop back to its start, so every loop repeats without a seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace td::sounds::music {

class StereoLoop {
 public:
  explicit StereoLoop(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  size_t frames() const { return left.size(); }
  // Adds a mono sound at `at`, wrapping past the end, placed by `pan` (-1 left .. 1 right).
  void Add(const std::vector<float>& s, size_t at, float gain, float pan = 0);
  // Interleaved left and right, saturated by `drive` and scaled so the loudest sample is `peak`.
  std::vector<float> Interleaved(float drive, float peak) const;

  std::vector<float> left, right;
};

std::vector<float> Kick();
std::vector<float> Clap();
std::vector<float> Hat(float decay, uint32_t seed);
// A saw bass note of `length` samples with a plucked filter and a sine an octave below.
std::vector<float> BassNote(float note, size_t length);

}  // namespace td::sounds::music
