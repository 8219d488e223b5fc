// render_race_audio: plays a one-minute drag race through the real audio system, offline, and writes
// the mix as a WAV file: idle and the countdown, the launch, five upshifts with the revs falling at
// each and a gear click, nitro, the finish with the win stinger, braking and idle again. The
// opponent's engine runs alongside, quieter, as in a race.
//   render_race_audio [out.wav]   (default: out/race_audio.wav)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/sound/built_in_sounds.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/wav_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

using namespace td;

constexpr double kFrame = 1.0 / 60;
constexpr double kLength = 60;
constexpr double kGo = 3.65;  // the countdown starts at 0.5 s; "go" is its fourth beep

// One car's drive: the gear, the revs and whether nitro burns, as a function of race time. Each gear
// climbs from where the last shift dropped it toward the limiter, quickly at first and slower near
// the top, as the driving model's needle does.
struct Drive {
  double shiftDelay;                // seconds after the ideal shift point this driver shifts
  double gearSeconds[6] = {2.6, 3.6, 4.6, 5.6, 6.6, 8.0};
  float shiftDropRpm[6] = {0, 4300, 4700, 5000, 5300, 5500};
  double nitroFrom = -1, nitroTo = -1;

  struct State {
    int gear;  // 0 before the start, 7 after the finish
    float rpm;
    bool nitro;
  };

  double FinishTime() const {
    double t = kGo;
    for (double s : gearSeconds) t += s + shiftDelay;
    return t;
  }

  State At(double t) const {
    if (t < kGo) return {0, 850 + 40 * float(std::sin(t * 7)), false};
    double start = kGo;
    for (int g = 0; g < 6; ++g) {
      const double length = gearSeconds[g] + shiftDelay;
      if (t < start + length) {
        const bool nitro = t >= nitroFrom && t < nitroTo;
        double u = (t - start) / gearSeconds[g];
        if (nitro) u = std::min(1.0, u * 1.25);
        const float from = g == 0 ? 1500 : shiftDropRpm[g];
        // The needle reaches the top of the gear a little before this driver shifts: the limiter.
        const float climb = float(1 - std::exp(-1.4 * std::min(u * 1.08, 1.0))) / float(1 - std::exp(-1.4));
        return {g + 1, from + (8000 - from) * climb, nitro};
      }
      start += length;
    }
    // Over the line: off the throttle, braking back to idle.
    const double since = t - start;
    return {7, 850 + 5500 * float(std::exp(-since / 1.6)), false};
  }
};

AudioSource* MakeSource(const char* name, const std::string& clip, float volume, bool loop) {
  auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
  s->SetClip(SoundBank::Load(clip));
  s->SetVolume(volume);
  s->SetLoop(loop);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path outPath = argc > 1 ? argv[1] : "out/race_audio.wav";
  if (outPath.has_parent_path()) std::filesystem::create_directories(outPath.parent_path());

  Engine engine(std::make_unique<ManualClock>());
  AudioSystem* audio = engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Offline, 2));
  RegisterBuiltInSounds();

  auto* player = GameObject::Create("PlayerEngine")->AddComponent<EngineSound>();
  player->masterVolume = 0.85f;
  EngineSoundSettings rival;
  rival.cylinders = 6;
  rival.pitch = 0.9f;
  rival.exhaustResonance = 120;
  rival.growl = 0.45f;
  auto* opponent = GameObject::Create("OpponentEngine")->AddComponent<EngineSound>();
  opponent->settings = rival;
  opponent->masterVolume = 0.35f;

  AudioSource* countdown = MakeSource("Countdown", "Sounds/countdown", 0.85f, false);
  AudioSource* gear = MakeSource("Gear", "Car/gear change", 1.0f, false);
  AudioSource* nitro = MakeSource("Nitro", "Car/nitro", 0.6f, true);
  AudioSource* result = MakeSource("Result", "General/win", 1.0f, false);

  Drive me{0.3};
  me.nitroFrom = 19;
  me.nitroTo = 23;
  Drive them{0.5};
  const double finish = me.FinishTime();
  std::printf("finish at %.2f s\n", finish);

  int lastGear = 0;
  bool countdownStarted = false, resultPlayed = false;
  for (double t = 0; t < kLength; t += kFrame) {
    const Drive::State mine = me.At(t), theirs = them.At(t);
    player->rpm = mine.rpm;
    opponent->rpm = theirs.rpm;
    if (!countdownStarted && t >= 0.5) {
      countdown->Play();
      countdownStarted = true;
    }
    if (mine.gear > lastGear && lastGear >= 1 && mine.gear <= 6) {
      gear->Play();
      std::printf("%6.2f s  gear %d  %5.0f rpm\n", t, mine.gear, mine.rpm);
    }
    lastGear = mine.gear;
    if (mine.nitro != nitro->isPlaying()) mine.nitro ? nitro->Play() : nitro->Stop();
    if (!resultPlayed && t >= finish + 0.4) {
      result->Play();
      resultPlayed = true;
    }
    engine.manualClock()->Advance(kFrame);
    engine.Step();
  }

  const auto& mix = audio->captured();
  if (!WriteWav(outPath.string(), mix, audio->capturedChannels(), AudioSystem::kSampleRate)) return 1;
  std::printf("wrote %s: %.1f s\n", outPath.string().c_str(),
              double(mix.size()) / audio->capturedChannels() / AudioSystem::kSampleRate);
  return 0;
}
