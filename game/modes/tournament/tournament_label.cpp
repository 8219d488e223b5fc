/*
 * Writes the current phase number into a label, once on Awake and again whenever the manager's
 * updatePhase fires.
 */
#include "game/modes/tournament/tournament_label.h"

#include <algorithm>

#include "game/modes/tournament/tournament_manager.h"

namespace td {

void TournamentLabel::Awake() {
  UpdatePhaseLabel();
  if (tournamentManager) phaseUpdates = tournamentManager->updatePhase.Subscribe([this] { UpdatePhaseLabel(); });
}

void TournamentLabel::OnDestroy() { phaseUpdates = {}; }

void TournamentLabel::UpdatePhaseLabel() {
  if (!tournamentManager || !phaseLabel) return;
  // Index 0 shows 1; index 3, with all phases won, would show 4 and is held at 3.
  const int phase = std::clamp(tournamentManager->Data().currentTournamentPhaseIndex + 1, 1, TournamentManager::kPhases);
  phaseLabel->SetText(std::to_string(phase));
}

}  // namespace td
