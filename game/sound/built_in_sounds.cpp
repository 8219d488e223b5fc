/*
 * Turns a table of recipes into audio clips on worker threads and hands them to the sound bank
 * while they may still be in the making. The table gives each clip its path, generator, channel
 * count and loop flag. StartSynthesis() launches one task per row and collects the shared results,
 * which RegisterBuiltInSounds() keeps for the whole run and passes on by path.
 */
#include "game/sound/built_in_sounds.h"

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
  // Channels must match what the generator returns: the stereo designs give interleaved samples,
  // so a 2 here would misread a mono one. The loop flag also picks how the clip's edges are
  // treated.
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
      {"General/purchase", sounds::PurchaseFanfare, 1, false},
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
using Set = std::vector<std::pair<std::string, SoundBank::PendingClip>>;

// Each recipe is independent and pure, so they are made side by side on worker threads while the
// game starts; the bank waits for a clip only if it is asked for before it is done.
Set StartSynthesis() {
  Set set;
  for (const SoundRecipe& r : BuiltInSoundRecipes()) {
    // The recipe is captured by value, so the task does not depend on the loop variable.
    auto make = [r]() -> std::shared_ptr<const AudioClip> {
      const std::string path = r.path;
      std::vector<float> samples = r.make();
      // The offset goes before the edges are shaped; taking it out after a fade could lift the
      // faded end off zero again.
      dsp::RemoveDc(samples, r.channels, r.loop, AudioSystem::kSampleRate);
      if (r.loop)
        dsp::StartLoopQuietly(samples, r.channels, AudioSystem::kSampleRate, 0.02f);
      else
        dsp::FadeOutTail(samples, r.channels, AudioSystem::kSampleRate, 0.03f);
      // The clip is named after what follows the first slash: "Car/gear change" becomes "gear
      // change".
      return AudioClip::FromFloat(path.substr(path.find('/') + 1), samples, r.channels, AudioSystem::kSampleRate);
    };
    // With std::launch::async the work starts now; the default policy could put it off until the
    // clip is first asked for. share() makes a result that can be copied and read more than once.
    set.emplace_back(r.path, std::async(std::launch::async, make).share());
  }
  Log::Info("Synthesising " + std::to_string(set.size()) + " sounds off the main thread");
  return set;
}
}  // namespace

void RegisterBuiltInSounds() {
  // A function-local static is initialised once, so later calls reuse the same results and start
  // no new threads.
  static const Set set = StartSynthesis();
  for (const auto& [path, clip] : set) SoundBank::RegisterPending(path, clip);
}

}  // namespace td
