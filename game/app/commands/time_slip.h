#pragma once
// What one simulated race printed: the race's statistics, its winner and the strip's time slip, for
// people, or as one JSON object (the statistics' field names plus isLocalPlayerWinner and
// opponentName), and the summary of a series of runs.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/race/race_stats.h"
#include "game/race/time_slip.h"

namespace td {

struct RaceOutcome {
  RaceStats stats;
  bool isLocalPlayerWinner = false;
  std::string opponentName;
  bool finished = true;  // false: the race did not reach its result within the frame budget
  TimeSlip slip;          // the strip's slip of both drivers, from the race's recorded trace
};

std::string FormatTimeSlip(int run, const RaceOutcome& outcome);
nlohmann::ordered_json OutcomeJson(const RaceOutcome& outcome);
// Win rate, and mean and spread of both times over the races each car finished.
std::string FormatSummary(const std::vector<RaceOutcome>& outcomes);

}  // namespace td
