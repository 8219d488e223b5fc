/*
 * Turns command-line entries into steps and plays them into the game's input at their frames.
 * Parse must run first and stops at the first malformed entry; BeforeFrame then goes through all
 * the steps each time. Pressed keys are copied into a held list until their last frame has passed.
 */
#include "game/app/scripted_input.h"

#include <cstdlib>
#include <map>

#include "engine/core/log.h"
#include "engine/ui/ui_tap.h"

namespace td {

namespace {
// "what@frame" (or "what@from-to") into its parts; false when there is no frame number.
bool Split(const std::string& entry, std::string& what, long& frame, long* until = nullptr) {
  // The last '@' is the separator, so a path may contain one itself.
  const size_t at = entry.rfind('@');
  // An empty name is refused as well, and BeforeFrame relies on that: an empty tapPath marks a
  // key.
  if (at == std::string::npos || at == 0 || at + 1 >= entry.size()) return false;
  char* end = nullptr;
  frame = std::strtol(entry.c_str() + at + 1, &end, 10);
  if (frame < 0) return false;
  if (until) *until = frame;
  if (until && *end == '-') {
    const char* from = end + 1;
    *until = std::strtol(from, &end, 10);
    // "up@300-" has no digits after the dash and "up@420-300" runs backwards; both are refused.
    if (end == from || *until < frame) return false;
  }
  if (*end != '\0') return false;
  what = entry.substr(0, at);
  return true;
}
}  // namespace

bool ScriptedInput::Parse(const std::vector<std::string>& taps, const std::vector<std::string>& keys,
                          std::string& error) {
  static const std::map<std::string, Key> names = {{"up", Key::Up},       {"down", Key::Down},
                                                   {"left", Key::Left},   {"right", Key::Right},
                                                   {"enter", Key::Enter}, {"escape", Key::Escape},
                                                   {"w", Key::W},          {"a", Key::A},         {"d", Key::D}};
  for (const std::string& t : taps) {
    Step s{};
    if (!Split(t, s.tapPath, s.frame)) {
      error = "--tap " + t + ": expected PATH@FRAME";
      return false;
    }
    steps.push_back(s);
  }
  for (const std::string& k : keys) {
    Step s{};
    std::string name;
    if (!Split(k, name, s.frame, &s.until) || !names.count(name)) {
      error = "--key " + k + ": expected KEY@FRAME or KEY@FROM-TO with KEY one of up, down, left, right, enter, escape, w, a, d";
      return false;
    }
    s.key = names.at(name);
    steps.push_back(s);
  }
  return true;
}

void ScriptedInput::BeforeFrame(long frame) {
  // Releases come before presses, so a key held through 40 and due again at 41 is let go and
  // pressed afresh. "right@90" has until 90 and is released before frame 91.
  std::erase_if(held, [frame](const Step& s) {
    if (s.until >= frame) return false;
    Input::Get().ReleaseKey(s.key);
    return true;
  });
  for (const Step& s : steps) {
    // Matched by equality, so a frame number that is skipped also skips its steps.
    if (s.frame != frame) continue;
    if (s.tapPath.empty()) {
      Input::Get().PressKey(s.key);
      held.push_back(s);
    } else if (!ui::Tap(s.tapPath)) {
      Log::Warning("--tap: nothing to tap at " + s.tapPath + " in frame " + std::to_string(frame));
    }
  }
}

}  // namespace td
