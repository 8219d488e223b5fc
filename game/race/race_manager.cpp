/*
 * Resets the static race state, then announces the race. The event goes out last in both start
 * paths, so whoever handles it already finds cleared flags and fresh statistics.
 */
#include "game/race/race_manager.h"

#include "engine/ui/messages.h"

namespace td {

const char* RaceLengthLabel(int raceLength) {
  if (raceLength <= 250) return "1/4 mile";
  if (raceLength <= 500) return "1/2 mile";
  return "1 mile";
}

void RaceManager::StartRace(std::shared_ptr<RaceData> raceData, const std::string& type) {
  raceStarted = true;
  isLocalPlayerWinner = false;
  currentRaceData = std::move(raceData);
  raceType = type;
  forceQuit = false;
  raceStats = RaceStats{};
  Messages::SendGameEvent("StartRace");
}

// Keeps currentRaceData and raceType as they are, so both must already be set for the race being
// repeated.
void RaceManager::RestartRace(bool fromMenu) {
  forceQuit = false;
  raceStarted = true;
  isLocalPlayerWinner = false;
  raceStats = RaceStats{};
  if (fromMenu)
    Messages::SendGameEvent("StartRace");
  else
    RestartRequested.Invoke();
}

void RaceManager::UpdateDataForNextRace(std::shared_ptr<RaceData> raceData) { currentRaceData = std::move(raceData); }

}  // namespace td
