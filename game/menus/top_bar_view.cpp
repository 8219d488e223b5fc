/*
 * Moves between menu views by sending named game events, and opens popups over them. GoToView
 * updates currentView; OnShowFinished sends its message directly, past that guard, and leaves
 * currentView as it was.
 */
#include "game/menus/top_bar_view.h"

#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/modes/runs/ghost_mode.h"
#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

void TopBarView::GoToView(UIView* view, const std::string& eventName) {
  // With no current view neither test runs and the request goes through. A null view never counts
  // as already up, and sending its event leaves currentView null.
  if (UIView* shown = currentView.get()) {
    const bool switching = shown->IsShowing() || shown->IsHiding();
    const bool alreadyUp = view && !view->IsHidden();
    if (switching || alreadyUp) return;
  }
  currentView = Ref<UIView>(view);
  Messages::SendGameEvent(eventName);
}

void TopBarView::ShowSettings() {
  if (UIPopup* popup = UIPopup::GetPopup("Settings")) popup->Show();
}

std::string TopBarView::MenuMessageFor(const std::string& raceType) {
  if (raceType == DefinedStrings::BettingRace) return "ShowBetting";
  if (raceType == DefinedStrings::CareerRace) return "ShowCareer";
  if (raceType == DefinedStrings::TournamentRace) return "ShowTournament";
  if (raceType == DefinedStrings::QuickRace) return "ShowRaceMenu";
  if (raceType == GhostMode::kRaceType) return "ShowMyRuns";
  if (raceType == BracketMode::kRaceType) return "ShowBracket";
  return "ShowMainMenu";
}

void TopBarView::OnShowFinished() {
  Messages::SendGameEvent(MenuMessageFor(RaceManager::raceType));
  if (RaceManager::raceStarted && RaceManager::raceType != DefinedStrings::Tutorial)
    if (UIPopup* popup = UIPopup::GetPopup("ResultPopup")) popup->Show();
}

}  // namespace td
