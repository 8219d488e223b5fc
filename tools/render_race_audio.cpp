// render_race_audio: plays a real race headless through the game's own race scene and audio manager
// (the pedal bot at the pedals) and writes what a player hears, the offline mix of the whole run, to
// a WAV file: the menu, the countdown and the crowd, the launch, the shifts, the finish with its
// jingle and cheer, the engines falling to idle, and the menu music after it.
//   render_race_audio [out.wav] [race length: 250, 500 or 1000]   (default: out/race_audio.wav, 250)
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "game/app/commands/race_audio_render.h"

int main(int argc, char** argv) {
  const std::filesystem::path outPath = argc > 1 ? argv[1] : "out/race_audio.wav";
  td::RaceAudioOptions options;
  if (argc > 2) options.setup.length = std::atoi(argv[2]);
  if (outPath.has_parent_path()) std::filesystem::create_directories(outPath.parent_path());

  std::string error;
  const td::RaceAudioRender render = td::RenderRaceAudio(options, error);
  if (render.samples.empty()) {
    std::fprintf(stderr, "render_race_audio: %s\n", error.c_str());
    return 1;
  }
  std::printf("race scene %.2f s, go %.2f s, finish %.2f s, result %.2f s, menus %.2f s (%s)\n", render.raceScene,
              render.go, render.finish, render.result, render.menus,
              render.outcome.isLocalPlayerWinner ? "won" : "lost");
  for (double at : render.shifts) std::printf("  shift at %.2f s\n", at);
  if (!td::WriteWav(outPath.string(), render.samples, render.channels, td::AudioSystem::kSampleRate)) return 1;
  std::printf("wrote %s: %.1f s\n", outPath.string().c_str(),
              double(render.samples.size()) / render.channels / td::AudioSystem::kSampleRate);
  return 0;
}
