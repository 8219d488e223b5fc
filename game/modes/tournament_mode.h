#pragma once
// The tournament: phases of three races against one rival. The loading screen shows the phase's
// results so far and the race HUD carries the phase's strip beside the pause button; each result is
// booked with the tournament; after the first two races the result popup keeps the player in the
// race scene for the next one, and a phase left before its third race counts as lost. No restarts:
// every race of a phase counts.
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
