#pragma once
// A real race, played headless by the pedal bot through the game's race scene and audio manager, with
// the mixed output kept (the offline audio output): what a player hears, from the menu that starts
// the race, through the countdown, the launch, the shifts and the finish, to the menu music after
// it. render_race_audio writes it to a WAV file; the audio tests measure it.
#include <string>
#include <vector>

#include "game/app/commands/race_session.h"

namespace td {

struct RaceAudioRender {
  std::vector<float> samples;  // interleaved stereo at AudioSystem::kSampleRate
  int channels = 2;
  // Seconds into the render; -1 when the moment never came.
  double raceScene = -1;  // the race scene loaded
  double go = -1;         // "GO!"
  double finish = -1;     // the player's race ended (over the line, a false start or a rollover)
  double result = -1;     // the result screen
  double menus = -1;      // the menus are back
  std::vector<double> shifts;  // the player's upshifts
  RaceOutcome outcome;
};

struct RaceAudioOptions {
  RaceSetup setup;
  std::string dataDir;     // empty: a fresh temporary one, removed afterwards
  std::string contentDir;  // empty: found as the game finds it
  std::string skill = "perfect";  // the bot at the pedals (DriverSkill::Named)
  double menuSeconds = 6;  // how long to go on listening in the menus after the race
};

// Empty `samples` and `error` set when the game cannot boot or the setup names something unknown.
RaceAudioRender RenderRaceAudio(const RaceAudioOptions& options, std::string& error);

}  // namespace td
