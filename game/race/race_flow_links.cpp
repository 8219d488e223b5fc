/*
 * Holds the process-wide set of links and guards its reads. Each wrapper tests its std::function
 * first, because calling an empty one throws std::bad_function_call; code that calls the members
 * directly has to make the same test.
 */
#include "game/race/race_flow_links.h"

#include "game/data/managers.h"
#include "game/data/tutorial_progress.h"

namespace td {

RaceFlowLinks& RaceFlowLinks::Get() {
  static RaceFlowLinks links;
  return links;
}

std::vector<std::string> RaceFlowLinks::TournamentPhaseResults(int phaseIndex) const {
  return GetTournamentPhaseResults ? GetTournamentPhaseResults(phaseIndex) : std::vector<std::string>{};
}

int RaceFlowLinks::PhaseRaceIndex() const { return currentPhaseRaceIndex ? currentPhaseRaceIndex() : 0; }

int RaceFlowLinks::TournamentPhaseIndex() const {
  return currentTournamentPhaseIndex ? currentTournamentPhaseIndex() : 0;
}

// The record is looked up again on each call, and a null one answers true before the pointer is
// used.
bool RaceFlowLinks::TutorialPartFinished(const std::string& partName) const {
  const TutorialProgress* tutorial = Managers::FindManager<TutorialProgress>();
  return !tutorial || tutorial->IsPartFinished(partName);
}

float RaceFlowLinks::OpponentsAcceleration() const {
  return globalOpponentsAcceleration ? globalOpponentsAcceleration() : 1.0f;
}

}  // namespace td
