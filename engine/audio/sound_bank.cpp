/*
 * Keeps one process-wide map from path to clip, where an entry holds either a finished clip or a
 * future for one, and the first look-up of a pending entry swaps the future for its result.
 */
#include "engine/audio/sound_bank.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace td::SoundBank {

namespace {
struct Entry {
  std::shared_ptr<const AudioClip> clip;
  PendingClip pending;  // valid until the clip is first asked for
};

// Built on first use, so a registration made during static initialisation still finds a
// constructed map.
std::map<std::string, Entry>& Clips() {
  static std::map<std::string, Entry> clips;
  return clips;
}
}  // namespace

void Register(const std::string& path, std::shared_ptr<const AudioClip> clip) { Clips()[path] = {std::move(clip), {}}; }

void RegisterPending(const std::string& path, PendingClip clip) { Clips()[path] = {nullptr, std::move(clip)}; }

std::shared_ptr<const AudioClip> Find(const std::string& path) {
  auto it = Clips().find(path);
  if (it == Clips().end()) return nullptr;
  Entry& e = it->second;
  // get() blocks until the clip is made; clearing the future afterwards lets later look-ups return
  // the stored clip directly.
  if (e.pending.valid()) {
    e.clip = e.pending.get();
    e.pending = {};
  }
  return e.clip;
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
