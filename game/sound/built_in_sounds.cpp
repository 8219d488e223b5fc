#include "game/sound/built_in_sounds.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "game/sound/sound_designs.h"
#include "engine/core/log.h"

namespace td {

namespace {
using Set = std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>>;

Set Synthesise() {
  const auto started = std::chrono::steady_clock::now();
  struct Recipe {
    const char* path;
    std::vector<float> (*make)();
    int channels;
  };
  const Recipe recipes[] = {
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
  auto make = [](const Recipe& r) {
    const std::string path = r.path;
    return std::make_pair(path, AudioClip::FromFloat(path.substr(path.find('/') + 1), r.make(), r.channels,
                                                     AudioSystem::kSampleRate));
  };
  // Each recipe is independent and pure, so they are made side by side on every core there is.
  std::vector<std::future<Set::value_type>> made;
  for (const Recipe& r : recipes) made.push_back(std::async(std::launch::async, make, r));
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
