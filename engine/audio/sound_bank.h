#pragma once
// The game's sounds by name: every clip is registered under "<folder>/<name>" ("Sounds/countdown",
// "General/win") once at start-up, and the game loads them by that path. Lives for the whole run
// (clips are not tied to any device), so it outlasts engines and scenes. A clip may be registered
// while it is still being made on another thread; the first look-up of it waits for it.
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace td {

class AudioClip;

namespace SoundBank {

using PendingClip = std::shared_future<std::shared_ptr<const AudioClip>>;

// Adds or replaces the clip at `path`.
void Register(const std::string& path, std::shared_ptr<const AudioClip> clip);
// Adds or replaces the clip at `path` with one that is still being made.
void RegisterPending(const std::string& path, PendingClip clip);
// The clip at `path`, or nullptr; quiet, for callers that report a miss in their own words.
std::shared_ptr<const AudioClip> Find(const std::string& path);
// The clip at `path`, or nullptr with the warning "Sound \"<path>\" not found".
std::shared_ptr<const AudioClip> Load(const std::string& path);
// Every registered path, sorted.
std::vector<std::string> Paths();

}  // namespace SoundBank
}  // namespace td
