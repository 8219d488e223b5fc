/*
 * Refreshes the mode buttons when the view starts to show, starts the tutorial's pointing routine
 * once it is up, and hides the highlights when it starts to leave. The routine reads the tutorial
 * and progress records, and writes flags back so that the tournament and betting hands are not
 * repeated.
 */
#include "game/menus/race_type_selection_view.h"

#include "engine/ui/ui_popup.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/race/defined_strings.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

void RaceTypeSelectionView::OnShowStarted() {
  for (const Ref<RaceTypeButton>& button : raceButtons)
    if (RaceTypeButton* b = button.get()) b->SetButton();
}

void RaceTypeSelectionView::OnShowFinished() {
  if (!tutorialManager) tutorialManager = Managers::FindManager<TutorialManager>();
  // With the tutorial finished, or no manager for it, no hand is shown.
  if (tutorialManager && !tutorialManager->IsFinished()) StartRoutine(HighlightWhenClear());
}

void RaceTypeSelectionView::OnHideStarted() {
  for (auto& [type, highlight] : highlights)
    if (ButtonHighlight* h = highlight.get()) h->Hide();
}

void RaceTypeSelectionView::Highlight(const std::string& raceType) {
  const auto it = highlights.find(raceType);
  if (it != highlights.end())
    if (ButtonHighlight* h = it->second.get()) h->Show();
}

// Checks again each frame until no popup is visible, then judges the lessons a single time. A
// lesson that starts later is picked up at the next showing.
Routine RaceTypeSelectionView::HighlightWhenClear() {
  while (UIPopup::AnyPopupVisible()) co_await NextFrame();
  TutorialManager* tutorial = tutorialManager;
  const ProgressManager* progress = Managers::FindManager<ProgressManager>();
  if (!tutorial || !progress) co_return;
  // A reference, so the flags set below land in the tutorial's own record.
  TutorialManagerData& record = tutorial->Data();
  auto started = [tutorial](const char* part) {
    const TutorialPart* p = tutorial->FindPart(part);
    return p && p->IsStarted();
  };
  // No flag guards this one, so it returns at each showing while the part counts as started.
  if (started("4_Career_A")) Highlight(DefinedStrings::CareerRace);
  if (!record.wasHandOverTournamentShown && started("8_Tournament") && progress->Data().tournamentUnlocked) {
    // One hand at a time: pointing at the tournament uses up the bet races' turn too.
    record.wasHandOverBettingShown = true;
    Highlight(DefinedStrings::TournamentRace);
    record.wasHandOverTournamentShown = true;
  }
  if (!record.wasHandOverBettingShown && started("7_BetRace") && progress->Data().bettingUnlocked) {
    Highlight(DefinedStrings::BettingRace);
    record.wasHandOverBettingShown = true;
  }
}

}  // namespace td
