#pragma once
// The UI sound database: named groups of named sounds ("General"/"win", "Example Alerts"/"Game
// Notification 1"). Playing goes through a hook that the audio layer sets; until it does, playing a
// sound does nothing (the request is still checked against the database).
#include <functional>
#include <map>
#include <set>
#include <string>

namespace td {

struct UISoundRef {
  std::string group;
  std::string name;
  bool empty() const { return name.empty(); }
};

class UISound {
 public:
  using PlayHook = std::function<void(const std::string& group, const std::string& name)>;

  static void Register(const std::string& group, const std::string& name);
  static bool Has(const std::string& group, const std::string& name);
  // Plays a registered sound; an unknown one writes a warning and plays nothing.
  static void Play(const std::string& group, const std::string& name);
  static void Play(const UISoundRef& sound) {
    if (!sound.empty()) Play(sound.group, sound.name);
  }
  static void SetPlayHook(PlayHook hook);
  // The game's own entries; called once at start-up (and by tests).
  static void RegisterDefaults();

 private:
  static std::map<std::string, std::set<std::string>>& Groups();
  static PlayHook& Hook();
};

}  // namespace td
