/*
 * Fills the RaceModes table with one mode object per race type and then installs run recording.
 * Each object is handed over as a unique_ptr, so this function keeps none of them.
 */
#include "game/modes/race_modes_registry.h"

#include <memory>

#include "game/modes/bracket/bracket_mode.h"
#include "game/modes/bets/betting_mode.h"
#include "game/modes/career_mode.h"
#include "game/modes/quick_race_mode.h"
#include "game/modes/runs/ghost_mode.h"
#include "game/modes/runs/run_recording.h"
#include "game/modes/tournament_mode.h"
#include "game/race/defined_strings.h"

namespace td {

// The tutorial race by the plain rules: no restart, the mode's loading screen.
void RegisterRaceModes() {
  RaceModes::Register(DefinedStrings::CareerRace, std::make_unique<CareerMode>());
  RaceModes::Register(DefinedStrings::QuickRace, std::make_unique<QuickRaceMode>());
  RaceModes::Register(DefinedStrings::TournamentRace, std::make_unique<TournamentMode>());
  RaceModes::Register(DefinedStrings::BettingRace, std::make_unique<BettingMode>());
  // This key and the bracket one come from the mode classes; RaceResultView compares the race type
  // with the same constants.
  RaceModes::Register(GhostMode::kRaceType, std::make_unique<GhostMode>());
  RaceModes::Register(BracketMode::kRaceType, std::make_unique<BracketMode>());
  InstallRunRecording();
}

}  // namespace td
