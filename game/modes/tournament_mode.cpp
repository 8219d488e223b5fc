/*
 * Adds the tournament's parts to a race: earlier results on the loading view, a strip of race
 * marks on the HUD, and the handling of a result inside a phase. Progress is read and booked
 * through RaceFlowLinks instead of the manager itself. DecorateHud keeps the strip it builds in
 * hudStrip, which OnResult refreshes once a race is decided.
 */
#include "game/modes/tournament_mode.h"

#include <vector>

#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "game/modes/result/tournament_result_panel.h"
#include "game/race/defined_strings.h"
#include "game/race/hud/race_hud.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/shell/loading_view.h"
#include "game/shell/palette.h"

namespace td {

void TournamentMode::ShowLoading(LoadingView& view, const std::string& raceType) const {
  RaceMode::ShowLoading(view, raceType);
  const RaceFlowLinks& links = RaceFlowLinks::Get();
  const std::vector<std::string> results = links.TournamentPhaseResults(links.TournamentPhaseIndex());
  LoadingPlayerPanel* player = view.playerPanel.get();
  LoadingPlayerPanel* opponent = view.opponentPanel.get();
  // Only races before the current one are marked: at race index 2 these are races 0 and 1, and at
  // index 0 none.
  for (int i = 0; i < links.PhaseRaceIndex() && i < static_cast<int>(results.size()); ++i) {
    if (player) player->SetIndicator(i, results[i] == DefinedStrings::RaceWon);
    // Compared with a loss rather than taken as the opposite of the player's mark, so a race not
    // played counts for neither side.
    if (opponent) opponent->SetIndicator(i, results[i] == DefinedStrings::RaceLost);
  }
}

void TournamentMode::DecorateHud(RaceHud& hud) {
  PauseButton* pause = hud.pauseButton.get();
  if (!pause) return;
  // Under the pause button, so it keeps its place wherever the HUD puts the button, clear of the
  // progress bar beside it.
  const glm::vec2 button = RectTransform::Of(pause->gameObject())->sizeDelta;
  const glm::vec2 size{300, 84};
  // The offsets line the strip's left edge up with the button's and leave 20 units between them.
  // For a button 100 wide, x is (300 - 100) / 2 = 100, and the strip's left edge is at 100 - 150 =
  // -50, the same as the button's.
  Shape* plate = ui::CreateShape(pause->gameObject(), "TournamentStrip", Shape::Kind::Rect, size,
                                 palette::backdrop * glm::vec4(1, 1, 1, 0.8f),
                                 {(size.x - button.x) / 2, -(button.y + size.y) / 2 - 20});
  plate->cornerRadius = size.y / 2;
  plate->raycastTarget = false;
  GameObject* p = plate->gameObject();
  auto* strip = p->AddComponent<TournamentResultPanel>();
  auto text = [p](const char* name, glm::vec2 at) {
    Label* l = ui::CreateLabel(p, name, "", 24, {110, 30}, true, palette::textDim);
    l->wrap = false;
    l->raycastTarget = false;
    l->GetComponent<RectTransform>()->anchoredPosition = at;
    return Ref<Label>(l);
  };
  strip->phaseLabel = text("Phase", {-82, 14});
  strip->raceLabel = text("Race", {-82, -16});
  for (int i = 0; i < 3; ++i) {
    // The marks' centres are at 22, 72 and 122; the last one ends at 142, inside the strip's half
    // width of 150.
    Shape* mark = ui::CreateShape(p, "Race" + std::to_string(i), Shape::Kind::Circle, {40, 40}, palette::raised,
                                  {22 + 50.0f * static_cast<float>(i), 0});
    mark->borderColor = glm::vec4(1, 1, 1, 0.25f);
    mark->borderWidth = 3;
    mark->raycastTarget = false;
    strip->raceIndicators.emplace_back(mark);
  }
  // Runs last, once the labels and marks it works on are in place.
  strip->Fill();
  hudStrip = strip;
}

void TournamentMode::OnResult(bool isLocalPlayerWinner) {
  // The result is booked before the strip is filled again, so the refresh finds it already
  // recorded.
  if (RaceFlowLinks::Get().SetTournamentRaceResult) RaceFlowLinks::Get().SetTournamentRaceResult(isLocalPlayerWinner);
  // The race just run takes its colour on the strip.
  if (TournamentResultPanel* strip = hudStrip.get()) strip->Fill();
}

bool TournamentMode::HoldAfterResult() {
  // Race index 2 is the phase's last race and is not held here. After the first two, the popup is
  // shown if it exists, and the answer is true either way.
  if (RaceFlowLinks::Get().PhaseRaceIndex() >= 2) return false;
  if (UIPopup* popup = UIPopup::GetPopup("ResultPopup")) popup->Show();
  return true;
}

void TournamentMode::OnLeave() {
  // Leaving during the first or second race clears the shared winner flag, so one race won does
  // not pass for the outcome of the phase. At index 2 the flag keeps its value.
  if (RaceFlowLinks::Get().PhaseRaceIndex() <= 1) RaceManager::isLocalPlayerWinner = false;
}

}  // namespace td
