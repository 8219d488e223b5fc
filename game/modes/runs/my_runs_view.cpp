/*
 * Shows the best runs and the slip of the selected one. Showing the view takes a fresh copy of the
 * bests and resets page and selection; Select and TurnPage change those two numbers, and Refresh
 * redraws everything from them. RaceGhost hands the selected run to the ghost mode.
 */
#include "game/modes/runs/my_runs_view.h"

#include <algorithm>

#include "game/data/car_data.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/modes/runs/ghost_mode.h"
#include "game/race/race_data.h"
#include "game/race/time_slip.h"
#include "game/shell/palette.h"
#include "game/shell/utils.h"

namespace td {

namespace {

bool Owned(const std::string& car) {
  const auto* inventory = Managers::FindManager<PlayerInventory>();
  if (!inventory) return false;
  // Asks for the same key and loaded car asset as the search in GhostMode::Race, so the button is
  // enabled only for a car that search can find.
  return std::any_of(inventory->Data().cars.begin(), inventory->Data().cars.end(),
                     [&car](const std::shared_ptr<CarData>& c) { return c && c->CarAsset && c->carAssetKey == car; });
}

std::string Seconds(const std::optional<float>& value) {
  // A time that was not recorded shows as a dash, not as zero.
  return value ? Utils::GetTimeString_Thousandths(*value) + " s" : "-";
}

// The slip of one logged run: the player's column only.
TimeSlip SlipOf(const LoggedRun& run) {
  TimeSlip slip;
  slip.raceLength = run.raceLength;
  slip.nominalFeet = NominalFeet(run.raceLength);
  slip.marks = SlipMarks(run.raceLength);
  slip.player.reaction = run.reaction;
  slip.player.marks = run.marks;
  slip.player.elapsedTime = run.elapsedTime;
  slip.player.trapSpeed = run.trapSpeed;
  // The opponent's column gets one empty mark per slip mark, keeping it as long as the list of
  // marks though no rival was logged.
  slip.opponent.marks.assign(slip.marks.size(), std::nullopt);
  return slip;
}

}  // namespace

void MyRunsView::OnShowStarted() {
  bests.clear();
  // Bests returns pointers, so the runs are copied and the view does not depend on the log's
  // storage while it is shown.
  for (const LoggedRun* run : RaceLog::Current().Bests()) bests.push_back(*run);
  page = 0;
  selected = 0;
  Refresh();
}

void MyRunsView::Select(int index) {
  if (index < 0 || index >= static_cast<int>(bests.size())) return;
  selected = index;
  Refresh();
}

void MyRunsView::TurnPage(int by) {
  // Rounds up to whole pages: 13 runs at 6 a page give (13 + 5) / 6 = 3. An empty list still
  // counts as one page.
  const int pages = std::max(1, (static_cast<int>(bests.size()) + kRowsPerPage - 1) / kRowsPerPage);
  const int next = std::clamp(page + by, 0, pages - 1);
  // At either end the clamp gives back the same page, and returning here keeps the player's
  // selection.
  if (next == page) return;
  page = next;
  // The selection moves to the first row of the new page, so it is always on screen: page 2
  // selects index 12. The clamp above keeps that index within bests.
  selected = page * kRowsPerPage;
  Refresh();
}

void MyRunsView::RaceGhost() {
  if (selected < 0 || selected >= static_cast<int>(bests.size())) return;
  // Race has already started the race when it returns true, so only a refusal needs handling here.
  if (!GhostMode::Race(bests[static_cast<size_t>(selected)]) && ghostNote) {
    ghostNote->SetText("That car is not in your garage");
    ghostNote->color = palette::bad;
  }
}

void MyRunsView::Refresh() {
  const int count = static_cast<int>(bests.size());
  const int pages = std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
  if (emptyLabel) emptyLabel->gameObject()->SetActive(count == 0);
  if (pageLabel) pageLabel->SetText(std::to_string(page + 1) + " / " + std::to_string(pages));
  if (previousButton) previousButton->interactable = page > 0;
  if (nextButton) nextButton->interactable = page + 1 < pages;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    Row& row = rows[static_cast<size_t>(i)];
    // Maps a row on screen to a run: row 2 of page 1 is index 8. Rows past the end of the list are
    // hidden.
    const int index = page * kRowsPerPage + i;
    const bool shown = index < count;
    if (row.button) row.button->gameObject()->SetActive(shown);
    if (!shown) continue;
    const LoggedRun& run = bests[static_cast<size_t>(index)];
    if (row.car) row.car->SetText(run.car);
    if (row.length) row.length->SetText(RaceLengthLabel(run.raceLength));
    if (row.time) row.time->SetText(Seconds(run.elapsedTime));
    if (row.plate) {
      row.plate->color = index == selected ? palette::raised : palette::panel;
      row.plate->borderColor = index == selected ? palette::nitro : glm::vec4(0);
    }
  }

  // False only for an empty list, as Select and TurnPage keep the selection in range otherwise.
  const bool any = selected < count;
  // All slots are blanked first, so a run with fewer lines, or no run at all, leaves none of the
  // previous slip behind. Captions and values are paired by index and used without null checks, so
  // both lists must be filled and equally long.
  for (size_t i = 0; i < slipCaptions.size(); ++i) {
    slipCaptions[i]->SetText("");
    slipValues[i]->SetText("");
  }
  if (slipTitle) slipTitle->SetText(any ? "TIME SLIP" : "");
  if (ghostButton) ghostButton->gameObject()->SetActive(any);
  if (ghostNote) ghostNote->SetText("");
  if (!any) return;
  const LoggedRun& run = bests[static_cast<size_t>(selected)];
  const std::vector<SlipLine> lines = SlipOf(run).Lines();
  // Stops at whichever runs out first, the slip's lines or the label slots.
  for (size_t i = 0; i < lines.size() && i < slipCaptions.size(); ++i) {
    slipCaptions[i]->SetText(lines[i].label);
    slipValues[i]->SetText(lines[i].player);
  }
  if (slipTitle) slipTitle->SetText(run.car + ", " + RaceLengthLabel(run.raceLength));
  const bool owned = Owned(run.car);
  // For a car no longer owned the button stays visible but disabled, and the note below gives the
  // reason.
  if (ghostButton) ghostButton->interactable = owned;
  if (ghostNote) {
    ghostNote->color = owned ? palette::nitro : palette::textDim;
    ghostNote->SetText(owned ? std::string("Race this run's ghost. ") + GhostMode::kTerms
                             : "That car is not in your garage");
  }
}

}  // namespace td
