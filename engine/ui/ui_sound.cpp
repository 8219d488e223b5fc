/*
 * Keeps the table of sound names by group and passes a play request to the hook once the name is
 * found there. Table and hook are function-local statics built on first use, so neither depends on
 * the order of static initialisation.
 */
#include "engine/ui/ui_sound.h"

#include "engine/core/log.h"

namespace td {

std::map<std::string, std::set<std::string>>& UISound::Groups() {
  static std::map<std::string, std::set<std::string>> groups;
  return groups;
}

UISound::PlayHook& UISound::Hook() {
  static PlayHook hook;
  return hook;
}

void UISound::Register(const std::string& group, const std::string& name) { Groups()[group].insert(name); }

bool UISound::Has(const std::string& group, const std::string& name) {
  auto it = Groups().find(group);
  return it != Groups().end() && it->second.count(name) > 0;
}

void UISound::Play(const std::string& group, const std::string& name) {
  // Defaults are filled in only while the table is empty: a single earlier Register call is enough
  // to skip them.
  if (Groups().empty()) RegisterDefaults();
  if (!Has(group, name)) {
    Log::Warning("UI sound not found: " + group + "/" + name);
    return;
  }
  if (Hook()) Hook()(group, name);
}

void UISound::SetPlayHook(PlayHook hook) { Hook() = std::move(hook); }

void UISound::RegisterDefaults() {
  Register("General", "click");
  Register("General", "win");
  Register("General", "lose");
  Register("General", "popup");
  Register("Example Alerts", "Game Notification 1");
}

}  // namespace td
