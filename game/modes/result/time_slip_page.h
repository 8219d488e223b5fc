#pragma once
// The result screen's "Details" page: the time slip of both drivers as a drag strip prints it and
// the plot of their speed and RPM against the race clock with the shifts marked. Opened from the
// result screen's "DETAILS" button; "BACK" (or the back action) returns to the result. It reads the
// last race's recorded trace and statistics when it opens; without a race it says so.
#include <vector>

#include "engine/ui/label.h"
#include "game/modes/result/slip_plot.h"

namespace td {

class TimeSlipPage : public Component {
 public:
  Ref<Label> rivalHeader, lengthLabel, noRaceLabel;
  std::vector<Ref<Label>> slipLabels, playerValues, opponentValues;  // one row per slip line
  Ref<SlipPlot> plot;
  std::vector<Ref<Label>> timeTicks, speedTicks, rpmTicks;  // six each, from the origin

  bool IsOpen() const { return gameObject()->activeSelf(); }
  void Open();
  void Close();
};

}  // namespace td
