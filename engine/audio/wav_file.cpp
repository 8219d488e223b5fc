/*
 * Writes a float buffer as a 44-byte RIFF header followed by 16-bit samples, testing the stream
 * once on opening and once after the flush.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace td {

namespace {
// Splitting by shifts, low byte first, gives the little-endian order WAV needs whatever the host's
// own order.
void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
  out.write(b, 4);
}
}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::Warning("Could not write " + path);
    return false;
  }
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 36 more header bytes plus the data, so 100
  // samples give 236.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples)
    Put16(out, static_cast<uint16_t>(FloatToPcm16(s)));
  // Flushing first brings buffered write errors into the stream's state, so the check below covers
  // them too.
  out.flush();
  if (!out) {
    Log::Warning("Could not write " + path);
    return false;
  }
  return true;
}

}  // namespace td
