#pragma once
// The current race, one per process and never saved: what is raced, in which mode, and what came
// out of it. The menus fill it, the race scene reads it, the result screen consumes it.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/race/race_data.h"
#include "game/race/race_stats.h"

namespace td {

class RaceManager {
 public:
  // A race was started from the menus and its result has not been consumed yet.
  static inline bool raceStarted = false;
  // The race was left before its regular end (pause-menu exit, the tutorial shortcut).
  static inline bool forceQuit = false;
  // Shared with the mode that built it.
  static inline std::shared_ptr<RaceData> currentRaceData;
  // "CAREER", "QUICK RACE", "TOURNAMENT", "BET RACE" or "TUTORIAL".
  static inline std::string raceType;
  static inline bool isLocalPlayerWinner = false;
  static inline RaceStats raceStats;
  // Races since an opponent was last fated to roll over; 5 at every launch.
  static inline int racesFromLastRollover = 5;

  // Resets the race state and sends the game event "StartRace" (the UI flow loads the race scene).
  static void StartRace(std::shared_ptr<RaceData> raceData, const std::string& type);
  // Same race again. From the menus: "StartRace"; from the race scene: RestartRequested, on which
  // the race flow reloads its scene.
  static void RestartRace(bool fromMenu);
  static void UpdateDataForNextRace(std::shared_ptr<RaceData> raceData);

  static inline Event<> RestartRequested;
};

}  // namespace td
