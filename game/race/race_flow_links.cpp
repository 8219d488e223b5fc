#include "game/race/race_flow_links.h"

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

bool RaceFlowLinks::TutorialPartFinished(const std::string& partName) const {
  // With no tutorial in the game no part of it can be running: a rollover must still end the race.
  return !IsPartFinished || IsPartFinished(partName);
}

float RaceFlowLinks::OpponentsAcceleration() const {
  return globalOpponentsAcceleration ? globalOpponentsAcceleration() : 1.0f;
}

}  // namespace td
