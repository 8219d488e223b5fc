/*
 * Fills a driver's card through references that may be empty; a missing label, frame or image is
 * skipped. Indicators are only ever switched on by SetIndicator, so a card that is used again
 * needs HideIndicators first to drop the earlier results.
 */
#include "game/shell/loading_player_panel.h"

#include <string>

#include "engine/core/log.h"

namespace td {

void LoadingPlayerPanel::SetPlayer(const std::string& playerName, const std::string& carName, int carScoreAmount) {
  if (Label* l = nameLabel.get()) l->SetText(playerName);
  if (Label* l = carLabel.get()) l->SetText(carName);
  if (Label* l = carScore.get()) l->SetText(std::to_string(carScoreAmount));
}

// index counts from 0. The frame is shown before the index is checked, so an index out of range
// still shows it, then logs a warning.
void LoadingPlayerPanel::SetIndicator(int index, bool won) {
  if (GameObject* frame = tournamentFrame.get()) frame->SetActive(true);
  if (index < 0 || index >= static_cast<int>(tournamentIndicators.size())) {
    Log::Warning("LoadingPlayerPanel has no tournament indicator " + std::to_string(index));
    return;
  }
  Image* indicator = tournamentIndicators[index].get();
  if (!indicator) return;
  indicator->gameObject()->SetActive(true);
  indicator->sprite = won ? wonTournament : lostTournament;
}

void LoadingPlayerPanel::HideIndicators() {
  if (GameObject* frame = tournamentFrame.get()) frame->SetActive(false);
  for (auto& indicator : tournamentIndicators)
    if (Image* i = indicator.get()) i->gameObject()->SetActive(false);
}

}  // namespace td
