#pragma once
// The game's own sounds, synthesised once per run and registered in the SoundBank:
//   Sounds/countdown, Sounds/warning, Sounds/crowd,   (the race's AudioManager folder "Sounds")
//   Sounds/cheer, Sounds/tyre squeal, Sounds/perfect shift, Sounds/perfect launch
//   General/win, General/lose, General/click,        (the UI sound group "General")
//   General/popup, General/enough currency, General/not enough currency,
//   General/spray, General/draw, General/opponent found
//   Example Alerts/Game Notification 1               (the popups' show sound)
//   Car/gear change, Car/nitro (loop), Car/scrape (loop)
//   Music/menu, Music/race (stereo loops)
// The engine note is not here: EngineSound makes it live from the RPM.
#include <vector>

namespace td {

// The music tracks by their sound-bank paths: the menus' loop and the race's bed.
inline constexpr const char* kMenuMusic = "Music/menu";
inline constexpr const char* kRaceMusic = "Music/race";

struct SoundRecipe {
  const char* path;
  std::vector<float> (*make)();
  int channels;
  bool loop;
};
// Every built-in sound's recipe, in the order they are registered.
const std::vector<SoundRecipe>& BuiltInSoundRecipes();

// Starts synthesising the set on worker threads on the first call (a few tens of milliseconds of
// work) and registers the clips at once, still being made; a clip asked for before it is done is
// waited for, so the first frame never waits for the music. Later calls register the same clips
// again at no cost. Every sound leaves with no DC; every one-shot ends on a
// short fade and every loop starts on a quiet sample.
void RegisterBuiltInSounds();

}  // namespace td
