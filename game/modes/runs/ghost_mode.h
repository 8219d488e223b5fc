#pragma once
// The ghost race: the player against their own best run with a car at a length, the run replayed
// by a see-through car in the other lane. It costs no energy and pays nothing; a run quicker than
// the ghost becomes the new best in the race log, so the next ghost is that run.
#include <string>

#include "game/race/ghost_run.h"
#include "game/race/opponent.h"
#include "game/race/race_mode.h"

namespace td {

struct LoggedRun;

class GhostMode : public RaceMode {
 public:
  static constexpr const char* kRaceType = "GHOST RACE";
  // What the loading screen and the result screen say about it.
  static constexpr const char* kTerms = "No energy, no pay";

  void ShowLoading(LoadingView& view, const std::string& raceType) const override;
  const Opponent* ChooseOpponent(const Opponent* named) const override;
  const GhostRun* Ghost() const override { return run.Empty() ? nullptr : &run; }

  // Races the player's car of that run against it: selects the owned car of the run's key and starts
  // the race. False (and nothing happens) when the player no longer owns that car or the run
  // cannot be raced.
  static bool Race(const LoggedRun& best);
  // The registered mode (nullptr before the modes are registered).
  static GhostMode* Registered();

  GhostRun run;          // the run raced against, held for the whole race
  Opponent ghostDriver;  // its driver as the loading screen and the result screen name it
  float ghostTime = 0;   // the run's elapsed time
};

}  // namespace td
