#include "engine/audio/sound_bank.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace td::SoundBank {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}
}  // namespace

void Register(const std::string& path, std::shared_ptr<const AudioClip> clip) { Clips()[path] = std::move(clip); }

std::shared_ptr<const AudioClip> Find(const std::string& path) {
  auto it = Clips().find(path);
  return it == Clips().end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> Load(const std::string& path) {
  auto clip = Find(path);
  if (!clip) Log::Warning("Sound \"" + path + "\" not found");
  return clip;
}

std::vector<std::string> Paths() {
  std::vector<std::string> out;
  for (auto& [path, clip] : Clips()) out.push_back(path);
  return out;
}

}  // namespace td::SoundBank
