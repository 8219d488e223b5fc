/*
 * Fills a race row with its result and rival, and animates the row between its closed and open
 * heights. SetPanel writes the content and folds an open row; RaceDetailsButton does the folding
 * both ways, with isExpanded as the one record of the row's state.
 */
#include "game/modes/tournament/tournament_race_panel.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_data.h"
#include "game/modes/tournament/tournament_data.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent.h"
#include "game/shell/palette.h"

namespace td {

namespace {

constexpr glm::vec4 kNotPlayed = palette::Rgb(0x6B7280);

void Set(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void TournamentRacePanel::SetPanel(const TournamentRaceData& raceData, const std::string& raceResult, int raceIndex) {
  Set(raceIndexText, "Race " + std::to_string(raceIndex + 1));
  // A result that is neither not played nor won is painted as a loss.
  if (Shape* icon = raceResultIcon.get())
    icon->color = raceResult == DefinedStrings::RaceNotPlayed ? kNotPlayed
                  : raceResult == DefinedStrings::RaceWon     ? palette::good
                                                              : palette::bad;
  const Opponent* rival = raceData.opponent;
  if (rival) {
    if (DriverPortrait* avatar = avatarImage.get()) avatar->portrait = rival->avatar;
    Set(driverNameText, rival->opponentName);
    const std::shared_ptr<CarData> car = rival->GetCarData();
    Set(carNameText, car->carAssetKey);
    Set(carScoreText, std::to_string(car->GetScore()));
    // Marks below the rival's skill light up: a skill of 3 colours marks 0, 1 and 2.
    for (size_t i = 0; i < driverSkillImages.size(); ++i)
      if (Shape* mark = driverSkillImages[i].get())
        mark->color = static_cast<int>(i) < rival->skill ? palette::good : palette::text;
  }
  Set(raceLengthText, RaceLengthLabel(raceData.raceLength));
  if (isExpanded) RaceDetailsButton(true);
}

void TournamentRacePanel::RaceDetailsButton(bool close) {
  if (close && !isExpanded) return;
  // Fires while isExpanded is still false, so a listener that closes the open rows passes over
  // this one.
  if (!close && !isExpanded) onExpand.Invoke();
  RectTransform* rect = panelRect.get();
  // A tap in mid-animation ends the running tween first, or two tweens would drive the same size
  // towards different targets.
  if (sizeTween.IsActive()) sizeTween.Kill();
  const bool opening = !isExpanded;
  if (opening && driverDetailsParent) driverDetailsParent->SetActive(true);
  if (rect) {
    GameObject* parent = rect->gameObject()->parent();
    Ref<GameObject> details = driverDetailsParent;
    sizeTween = TweenSize(*rect, opening ? expandedSize : standardSize, 0.3f)
                    .OnUpdate([parent] {
                      // The parent's layout is rebuilt at each step so the rows below move along
                      // with the changing height.
                      if (parent)
                        if (auto* layout = parent->GetComponent<LayoutGroup>()) layout->RebuildImmediate();
                    })
                    .OnComplete([details, opening] {
                      // The details stay visible while the row shrinks and are switched off only
                      // once it is closed.
                      if (!opening && details) details->SetActive(false);
                    });
  }
  if (RectTransform* arrow = expandButtonParent.get()) arrow->localRotation = opening ? 180.0f : 0.0f;
  isExpanded = !isExpanded;
}

}  // namespace td
