/*
 * Hands a decided bet race to the BettingManager, reporting a draw when both sides rolled over;
 * without a manager nothing is recorded.
 */
#include "game/modes/bets/betting_mode.h"

#include "game/data/managers.h"
#include "game/modes/bets/betting_manager.h"
#include "game/race/race_manager.h"

namespace td {

void BettingMode::OnResult(bool isLocalPlayerWinner) {
  const RaceStats& stats = RaceManager::raceStats;
  if (BettingManager* bets = Managers::FindManager<BettingManager>())
    bets->RecordOutcome(isLocalPlayerWinner, stats.playerRollovered && stats.opponentRollovered);
}

}  // namespace td
