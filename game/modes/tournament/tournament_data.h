#pragma once
// The authored tournaments: each is three phases of three races against named rivals, and each
// phase pays a prize in cash and gems when two of its three races are won.
#include <memory>
#include <string>
#include <vector>

#include "game/race/race_data.h"

namespace td {

// A tournament race is a plain race: a rival, a strip and a scenery.
class TournamentRaceData : public RaceData {};

struct TournamentPhaseData {
  std::vector<std::shared_ptr<TournamentRaceData>> raceList;  // three races, in the order raced
  int softCurrencyReward = 0;
  int hardCurrencyReward = 0;  // gems
};

struct TournamentData {
  std::string tournamentName;
  std::vector<TournamentPhaseData> phaseList;  // three phases
};

}  // namespace td
