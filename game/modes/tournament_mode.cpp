#include "game/modes/tournament_mode.h"

#include <vector>

#include "engine/ui/ui_popup.h"
#include "game/race/defined_strings.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/shell/loading_view.h"

namespace td {

void TournamentMode::ShowLoading(LoadingView& view, const std::string& raceType) const {
  RaceMode::ShowLoading(view, raceType);
  const RaceFlowLinks& links = RaceFlowLinks::Get();
  const std::vector<std::string> results = links.TournamentPhaseResults(links.TournamentPhaseIndex());
  LoadingPlayerPanel* player = view.playerPanel.get();
  LoadingPlayerPanel* opponent = view.opponentPanel.get();
  for (int i = 0; i < links.PhaseRaceIndex() && i < static_cast<int>(results.size()); ++i) {
    if (player) player->SetIndicator(i, results[i] == DefinedStrings::RaceWon);
    if (opponent) opponent->SetIndicator(i, results[i] == DefinedStrings::RaceLost);
  }
}

void TournamentMode::OnResult(bool isLocalPlayerWinner) {
  if (RaceFlowLinks::Get().SetTournamentRaceResult) RaceFlowLinks::Get().SetTournamentRaceResult(isLocalPlayerWinner);
}

bool TournamentMode::HoldAfterResult() {
  if (RaceFlowLinks::Get().PhaseRaceIndex() >= 2) return false;
  if (UIPopup* popup = UIPopup::GetPopup("ResultPopup")) popup->Show();
  return true;
}

void TournamentMode::OnLeave() {
  if (RaceFlowLinks::Get().PhaseRaceIndex() <= 1) RaceManager::isLocalPlayerWinner = false;
}

}  // namespace td
