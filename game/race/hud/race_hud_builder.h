#pragma once
// Builds the whole heads-up display of a race, laid out for a phone in landscape on the 1920 x 1080
// canvas, with the race's loading screen above it and the race scene's UI flow (which message shows
// which view). The race scene's builder calls it and wires the race flow to what it returns:
//
//   gameManager->hud = BuildRaceHud();
//
// Views start hidden behind the loading screen; "ShowHUD" brings the HUD up, "Pause"/"Unpause"
// show and hide the pause panel, "Finish" takes the pedals away and shows the banner.
#include "game/race/hud/race_hud.h"

namespace td {

// Builds under a new canvas in the scene being built (or the active scene).
RaceHud BuildRaceHud();

}  // namespace td
