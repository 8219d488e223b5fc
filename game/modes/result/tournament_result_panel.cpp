/*
 * Reads the current phase from the race flow links and paints it onto the strip. The phase and
 * race indices count from zero there, so one is added for display, and each result string picks
 * its mark's colour.
 */
#include "game/modes/result/tournament_result_panel.h"

#include <string>

#include "game/race/defined_strings.h"
#include "game/race/race_flow_links.h"

namespace td {

void TournamentResultPanel::Fill() {
  const RaceFlowLinks& links = RaceFlowLinks::Get();
  const int phase = links.TournamentPhaseIndex();
  const std::vector<std::string> results = links.TournamentPhaseResults(phase);
  if (phaseLabel) phaseLabel->SetText("PHASE " + std::to_string(phase + 1));
  if (raceLabel) raceLabel->SetText("RACE " + std::to_string(links.PhaseRaceIndex() + 1) + "/3");
  for (size_t i = 0; i < raceIndicators.size(); ++i) {
    if (!raceIndicators[i]) continue;
    // A phase with fewer results than marks counts the rest as not played; an unrecognised result
    // string gets that colour too.
    const std::string result = i < results.size() ? results[i] : DefinedStrings::RaceNotPlayed;
    raceIndicators[i]->color = result == DefinedStrings::RaceWon    ? wonColor
                               : result == DefinedStrings::RaceLost ? lostColor
                                                                    : notPlayedColor;
  }
}

}  // namespace td
