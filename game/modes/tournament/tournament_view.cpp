/*
 * Keeps the phase cards, the title and the restart button in step with the tournament manager.
 * SetPanels redraws them all from the manager's present state; it runs when the view starts to
 * show, on each phase update while subscribed, and after a restart.
 */
#include "game/modes/tournament/tournament_view.h"

#include "game/modes/mode_intro_lesson.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/services/analytics_manager.h"

namespace td {

void TournamentView::SetPanels() {
  if (!tournamentManager) return;
  for (size_t i = 0; i < phasePanels.size(); ++i)
    if (TournamentPhasePanel* panel = phasePanels[i].get())
      panel->SetPanel(*tournamentManager, energyManager, static_cast<int>(i));
  if (Label* name = tournamentNameText.get()) name->SetText(tournamentManager->CurrentTournament().tournamentName);
  if (GameObject* restart = restartParent.get()) restart->SetActive(tournamentManager->AllPhasesWon());
}

void TournamentView::RestartTournament() {
  if (!tournamentManager) return;
  tournamentManager->RestartTournament();
  SetPanels();
}

void TournamentView::HideAllPanels() {
  // When called from a row's onExpand, the row about to open still counts as closed and is left
  // alone.
  for (const Ref<TournamentRacePanel>& panel : allPanelsList)
    if (TournamentRacePanel* p = panel.get(); p && p->isExpanded) p->RaceDetailsButton(true);
}

void TournamentView::OnShowStarted() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogCustomEvent("navigation", "tournament");
  if (!tournamentManager) return;
  // Subscribed before the first fill and dropped in OnHideFinished, so a hidden view does not
  // redraw.
  phaseUpdates = tournamentManager->updatePhase.Subscribe([this] { SetPanels(); });
  SetPanels();
}

void TournamentView::OnShowFinished() {
  IntroduceModeLater(*this, tutorialManager, "8_Tournament", introTournamentTutorialComponent);
}

void TournamentView::OnHideFinished() { phaseUpdates = {}; }

}  // namespace td
