#pragma once
// Writes 16-bit PCM WAV files (renders of the mix for tools and listening checks).
#include <string>
#include <vector>

namespace td {

// `samples` interleaved in -1..1 (clamped). False, with a warning line, when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace td
