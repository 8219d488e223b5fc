#pragma once
// What the development commands share: a profile of their own that goes when the command ends, and
// a bot at the pedals of every race scene that loads.
#include <string>

#include "engine/core/event.h"
#include "game/app/commands/sim_driver.h"
#include "game/app/game_options.h"

namespace td {

class Engine;

// Without --data-dir, a fresh temporary data directory for the command, removed afterwards.
class ThrowawayProfile {
 public:
  explicit ThrowawayProfile(GameOptions& options);
  ~ThrowawayProfile();
  ThrowawayProfile(const ThrowawayProfile&) = delete;
  ThrowawayProfile& operator=(const ThrowawayProfile&) = delete;

 private:
  std::string path;
};

// Puts a bot of that skill at the pedals of every race scene that loads.
class BotSeat {
 public:
  BotSeat(Engine& engine, const DriverSkill& skill);

 private:
  Subscription loads;
};

}  // namespace td
