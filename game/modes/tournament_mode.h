#pragma once
// The tournament: phases of three races against three rivals. The loading screen shows the phase's
// results so far and the race HUD carries the phase's strip under the pause button; each result is
// booked with the tournament; after the first two races the result popup keeps the player in the
// race scene for the next one. A race left early from the first two of a phase is no win, and the
// result screen then judges the phase on the races run. No restarts: every race of a phase counts.
#include "engine/core/ref.h"
#include "game/race/race_mode.h"

namespace td {

class TournamentResultPanel;

class TournamentMode : public RaceMode {
 public:
  void ShowLoading(LoadingView& view, const std::string& raceType) const override;
  void DecorateHud(RaceHud& hud) override;
  void OnResult(bool isLocalPlayerWinner) override;
  bool HoldAfterResult() override;
  void OnLeave() override;

 private:
  Ref<TournamentResultPanel> hudStrip;  // this race scene's
};

}  // namespace td
