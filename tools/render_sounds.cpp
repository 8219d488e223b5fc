// render_sounds: writes every built-in sound to a WAV file in a folder, for listening.
//   render_sounds [out-dir]   (default: out/sounds)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/sound/built_in_sounds.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"

// Registers the built-in sounds first, then walks the paths in the sound bank, turns each clip's
// 16-bit samples into floats and writes them as one WAV file, ending with 1 at the first file that
// fails.
int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? argv[1] : "out/sounds";
  std::filesystem::create_directories(dir);
  td::Log::SetVerbose(true);
  td::RegisterBuiltInSounds();
  for (const std::string& path : td::SoundBank::Paths()) {
    auto clip = td::SoundBank::Find(path);
    std::vector<float> samples;
    // Full scale 32767 becomes 1.0.
    for (int16_t s : clip->data()) samples.push_back(float(s) / 32767.0f);
    std::string file = path;
    // A slash left in the name would point into a subfolder that nobody created; "a/b c" becomes
    // "a_b_c.wav".
    for (char& c : file)
      if (c == '/' || c == ' ') c = '_';
    const auto out = dir / (file + ".wav");
    if (!td::WriteWav(out.string(), samples, clip->channels(), clip->frequency())) return 1;
    std::printf("%-40s %6.2f s  %s\n", path.c_str(), clip->length(), out.string().c_str());
  }
  return 0;
}
