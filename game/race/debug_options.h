#pragma once
// The development build's options page: the race's tuning values (Parameters), anti-aliasing, and
// two buttons, the tutorial skip and the cash. Every value writes straight through to Parameters and
// is kept within its range; nothing is saved here beyond what the buttons' own calls save. The
// console (engine/console) shows this page over the running game; headless there is no console and
// the options work all the same.
//
// Enabled() is the one switch for everything meant only for development (the console's key, the
// race's win key, GameActions' development keys): on with --dev.
#include <string>
#include <vector>

#include "engine/console/debug_option.h"

namespace td {

class DebugOptions {
 public:
  static DebugOptions& Current();
  static bool Enabled() { return enabled; }
  // Also turns the development keys (GameActions) on or off with it.
  static void SetEnabled(bool on);

  // In page order: each option's name, category, step and range, bound to its Parameters value.
  const std::vector<DebugOption>& Options() const { return options; }
  // The option of that name, or nullptr.
  const DebugOption* Find(const std::string& name) const;

  // The tutorial marked finished (its manager's SkipTutorial, when there is one), the race no longer
  // started, and the menus loaded.
  void SkipTutorial();
  // 300000 cash into the wallet.
  void AddCash();
  static constexpr int kAddedCash = 300000;

 private:
  DebugOptions();
  std::vector<DebugOption> options;
  static inline bool enabled = false;
};

}  // namespace td
