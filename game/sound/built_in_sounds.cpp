#include "game/sound/built_in_sounds.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/dsp.h"
#include "engine/audio/sound_bank.h"
#include "game/sound/sound_designs.h"
#include "engine/core/log.h"

namespace td {

const std::vector<SoundRecipe>& BuiltInSoundRecipes() {
  static const std::vector<SoundRecipe> recipes = {
      {"Sounds/countdown", sounds::Countdown, 1, false},
      {"Sounds/warning", sounds::Warning, 1, false},
      {"Sounds/crowd", sounds::StartLineCrowd, 1, false},
      {"Sounds/cheer", sounds::FinishCheer, 1, false},
      {"Sounds/tyre squeal", sounds::TyreSqueal, 1, false},
      {"Sounds/perfect shift", sounds::PerfectShiftCue, 1, false},
      {"Sounds/perfect launch", sounds::PerfectLaunchCue, 1, false},
      {"General/win", sounds::WinStinger, 1, false},
      {"General/lose", sounds::LoseStinger, 1, false},
      {"General/click", sounds::ButtonClick, 1, false},
      {"General/popup", sounds::PopupWhoosh, 1, false},
      {"General/enough currency", sounds::EnoughCurrencyClick, 1, false},
      {"General/not enough currency", sounds::NotEnoughCurrencyClick, 1, false},
      {"General/spray", sounds::Spray, 1, false},
      {"General/draw", sounds::DrawTick, 1, false},
      {"General/opponent found", sounds::OpponentFoundChime, 1, false},
      {"Example Alerts/Game Notification 1", sounds::NotificationAlert, 1, false},
      {"Car/gear change", sounds::GearChange, 1, false},
      {"Car/nitro", sounds::NitroLoop, 1, true},
      {"Car/scrape", sounds::ScrapeLoop, 1, true},
      {"Music/menu", sounds::MenuMusicStereo, 2, true},
      {"Music/race", sounds::RaceMusicStereo, 2, true},
  };
  return recipes;
}

namespace {
using Set = std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>>;

Set Synthesise() {
  const auto started = std::chrono::steady_clock::now();
  auto make = [](const SoundRecipe& r) {
    const std::string path = r.path;
    std::vector<float> samples = r.make();
    dsp::RemoveDc(samples, r.channels, r.loop, AudioSystem::kSampleRate);
    if (r.loop)
      dsp::StartLoopQuietly(samples, r.channels, AudioSystem::kSampleRate, 0.02f);
    else
      dsp::FadeOutTail(samples, r.channels, AudioSystem::kSampleRate, 0.03f);
    return std::make_pair(path, AudioClip::FromFloat(path.substr(path.find('/') + 1), samples, r.channels,
                                                     AudioSystem::kSampleRate));
  };
  // Each recipe is independent and pure, so they are made side by side on every core there is.
  std::vector<std::future<Set::value_type>> made;
  for (const SoundRecipe& r : BuiltInSoundRecipes()) made.push_back(std::async(std::launch::async, make, r));
  Set set;
  for (auto& m : made) set.push_back(m.get());
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  Log::Info("Synthesised " + std::to_string(set.size()) + " sounds in " + std::to_string(int(ms + 0.5)) + " ms");
  return set;
}
}  // namespace

void RegisterBuiltInSounds() {
  static const Set set = Synthesise();
  for (const auto& [path, clip] : set) SoundBank::Register(path, clip);
}

}  // namespace td
