/*
 * Fills the page from the last race's static trace and statistics each time it opens, then shows
 * it. The slip's text rows go into parallel label columns matched by index, while the plot works
 * out its own scales, from which the axis labels are then written. Nothing is kept between
 * openings except what the widgets hold.
 */
#include "game/modes/result/time_slip_page.h"

#include <cmath>
#include <string>

#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "game/race/race_trace.h"
#include "game/race/time_slip.h"

namespace td {

namespace {

void Ticks(const std::vector<Ref<Label>>& labels, float max, const char* unit) {
  for (size_t i = 0; i < labels.size(); ++i)
    if (labels[i]) {
      // Labels are spread evenly from 0 to max: six labels and a max of 15 read 0, 3, 6, 9, 12,
      // 15.
      const int value = static_cast<int>(std::lround(max * static_cast<float>(i) / static_cast<float>(labels.size() - 1)));
      labels[i]->SetText(std::to_string(value) + unit);
    }
}

}  // namespace

void TimeSlipPage::Open() {
  const RaceTrace& trace = RaceTrace::Last();
  const RaceStats& stats = RaceManager::raceStats;
  const TimeSlip slip = MakeTimeSlip(trace, stats);
  const Opponent* rival = RaceManager::currentRaceData ? RaceManager::currentRaceData->opponent : nullptr;
  if (rivalHeader) rivalHeader->SetText(rival ? rival->opponentName : "RIVAL");
  if (lengthLabel) {
    const std::string feet = std::to_string(static_cast<int>(slip.nominalFeet));
    lengthLabel->SetText(std::string(RaceLengthLabel(slip.raceLength)) + ", " + feet.substr(0, feet.size() - 3) + "," +
                         feet.substr(feet.size() - 3) + " ft");
  }
  const std::vector<SlipLine> lines = slip.Lines();
  for (size_t i = 0; i < slipLabels.size(); ++i) {
    const bool used = i < lines.size();
    // Rows beyond the slip's lines are hidden in all three columns, so no text from an earlier
    // opening shows.
    for (const auto* column : {&slipLabels, &playerValues, &opponentValues})
      if (i < column->size() && (*column)[i]) (*column)[i]->gameObject()->SetActive(used);
    if (!used) continue;
    if (slipLabels[i]) slipLabels[i]->SetText(lines[i].label);
    if (i < playerValues.size() && playerValues[i]) playerValues[i]->SetText(lines[i].player);
    if (i < opponentValues.size() && opponentValues[i]) opponentValues[i]->SetText(lines[i].opponent);
  }
  const bool raced = stats.isRaceFinished && !trace.Empty();
  if (noRaceLabel) noRaceLabel->gameObject()->SetActive(!raced);
  if (plot) {
    // SetTrace must run before the Ticks calls, which read the maxima it sets. An empty trace
    // clears the lines and leaves the smallest scales: 5 s, 50 and 2000.
    plot->SetTrace(raced ? trace : RaceTrace{});
    Ticks(timeTicks, plot->maxTime, " s");
    Ticks(speedTicks, plot->maxSpeed, "");
    Ticks(rpmTicks, plot->maxRpm, "");
  }
  gameObject()->SetActive(true);
}

void TimeSlipPage::Close() { gameObject()->SetActive(false); }

}  // namespace td
