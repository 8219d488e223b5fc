#pragma once
// The race state is the process's: a test that boots a fresh game starts from none, whatever an
// earlier test in the same binary raced. Hold one for the test's length, before its game boots.
#include "game/race/race_manager.h"

namespace td::test {

struct FreshRaceState {
  FreshRaceState() {
    RaceManager::currentRaceData.reset();
    RaceManager::raceStats = {};
    RaceManager::raceType.clear();
    RaceManager::raceStarted = false;
    RaceManager::isLocalPlayerWinner = false;
    // No rival is fated to roll over in the next races: each test knows how its race ends.
    RaceManager::racesFromLastRollover = 0;
  }
};

}  // namespace td::test
