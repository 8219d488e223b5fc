#pragma once
// The tournament: its name, its three phases side by side (each a TournamentPhasePanel) and, once
// every phase is won, the button that starts the tournament again. Refreshes when the phase moves
// on while it is up. Built by BuildTournamentView into the menu scene, shown as the view
// "Tournament" on the message "ShowTournament".
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "game/modes/tournament/tournament_phase_panel.h"
#include "game/shell/view.h"

namespace td {

class EnergyManager;
class ModeIntroLesson;
class TournamentManager;
class TutorialProgress;

class TournamentView : public View {
 public:
  std::vector<Ref<TournamentPhasePanel>> phasePanels;  // panel i shows phase i
  TournamentManager* tournamentManager = nullptr;
  EnergyManager* energyManager = nullptr;
  std::vector<Ref<TournamentRacePanel>> allPanelsList;
  Ref<Label> tournamentNameText;
  Ref<GameObject> restartParent;  // offered once every phase is won
  TutorialProgress* tutorialManager = nullptr;
  std::weak_ptr<ModeIntroLesson> introTournamentTutorialComponent;  // the tutorial's, set by its lessons

  void SetPanels();
  void RestartTournament();
  // Closes every open race panel.
  void HideAllPanels();

  void OnShowStarted() override;
  // While the tournament's lesson is unfinished: the buttons wait for it, and it begins a second later.
  void OnShowFinished() override;
  void OnHideFinished() override;

 private:
  Subscription phaseUpdates;
};

}  // namespace td
