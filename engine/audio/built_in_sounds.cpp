#include "engine/audio/built_in_sounds.h"

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_designs.h"
#include "engine/core/log.h"

namespace td {

namespace {
using Set = std::vector<std::pair<std::string, SoundBank::PendingClip>>;

// Each recipe is independent and pure, so they are made side by side on worker threads while the
// game starts; the bank waits for a clip only if it is asked for before it is done.
Set StartSynthesis() {
  struct Recipe {
    const char* path;
    std::vector<float> (*make)();
    int channels;
  };
  static constexpr Recipe recipes[] = {
      {"Sounds/countdown", sounds::Countdown, 1},
      {"Sounds/warning", sounds::Warning, 1},
      {"General/win", sounds::WinStinger, 1},
      {"General/lose", sounds::LoseStinger, 1},
      {"General/click", sounds::ButtonClick, 1},
      {"General/enough currency", sounds::EnoughCurrencyClick, 1},
      {"General/not enough currency", sounds::NotEnoughCurrencyClick, 1},
      {"General/spray", sounds::Spray, 1},
      {"General/draw", sounds::DrawTick, 1},
      {"General/opponent found", sounds::OpponentFoundChime, 1},
      {"Example Alerts/Game Notification 1", sounds::NotificationAlert, 1},
      {"Car/gear change", sounds::GearChange, 1},
      {"Car/nitro", sounds::NitroLoop, 1},
      {"Car/scrape", sounds::ScrapeLoop, 1},
      {"Music/menu", sounds::MenuMusicStereo, 2},
  };
  Set set;
  for (const Recipe& r : recipes) {
    const std::string path = r.path;
    auto make = [path, r]() -> std::shared_ptr<const AudioClip> {
      return AudioClip::FromFloat(path.substr(path.find('/') + 1), r.make(), r.channels, AudioSystem::kSampleRate);
    };
    set.emplace_back(path, std::async(std::launch::async, make).share());
  }
  Log::Info("Synthesising " + std::to_string(set.size()) + " sounds off the main thread");
  return set;
}
}  // namespace

void RegisterBuiltInSounds() {
  static const Set set = StartSynthesis();
  for (const auto& [path, clip] : set) SoundBank::RegisterPending(path, clip);
}

}  // namespace td
