/*
 * Replaces the named rival with the career's first until "5_Upgrades" is finished, keeping the
 * named one if no first rival is supplied.
 */
#include "game/modes/career_mode.h"

#include "game/race/race_flow_links.h"

namespace td {

const Opponent* CareerMode::ChooseOpponent(const Opponent* named) const {
  const RaceFlowLinks& links = RaceFlowLinks::Get();
  if (links.TutorialPartFinished("5_Upgrades") || !links.careerFirstOpponent) return named;
  const Opponent* first = links.careerFirstOpponent();
  return first ? first : named;
}

}  // namespace td
