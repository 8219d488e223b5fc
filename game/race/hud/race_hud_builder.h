#pragma once
// Builds the whole heads-up display of a race, laid out for a phone in landscape on the 1920 x 1080
// canvas, with the race's loading screen above it and the race scene's UI flow (which message shows
// which view). The race scene's builder calls it and wires the race flow to what it returns:
//
//   RaceHud hud = BuildRaceHud();
//   gameManager->tachometer = hud.tachometer;  gameManager->nitroBar = hud.nitroBar;  ...
//   gameManager->perfectChangeGearFeedback = hud.perfectShiftFeedback;  ...
//
// Views start hidden behind the loading screen; "ShowHUD" brings the HUD up, "Pause"/"Unpause"
// show and hide the pause panel, "Finish" takes the pedals away and shows the banner.
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/shell/loading_view.h"
#include "engine/feedback/feedback_player.h"
#include "game/race/hud/gas_pedal.h"
#include "game/race/hud/nitro_bar.h"
#include "game/race/hud/nitro_pedal.h"
#include "game/race/hud/pause_button.h"
#include "game/race/hud/pause_panel.h"
#include "game/race/hud/race_progress_slider.h"
#include "game/race/hud/result_view.h"
#include "game/race/hud/tachometer.h"

namespace td {

class NavigationController;

struct RaceHud {
  Canvas* canvas = nullptr;          // the HUD ("RaceHUD")
  Canvas* loadingCanvas = nullptr;   // the loading screen, above the HUD ("RaceLoading")

  GasPedal* gasPedal = nullptr;
  NitroPedal* nitroPedal = nullptr;
  Tachometer* tachometer = nullptr;
  NitroBar* nitroBar = nullptr;
  // Named as the race flow names them: the marker in playerProgress shows the opponent's car and
  // the one in opponentProgress the player's (the flow tints and moves them; on the inverted lane
  // it exchanges the two references).
  RaceProgressSlider* playerProgress = nullptr;
  RaceProgressSlider* opponentProgress = nullptr;
  PauseButton* pauseButton = nullptr;
  PausePanel* pausePanel = nullptr;
  ResultView* resultView = nullptr;
  LoadingView* loadingView = nullptr;

  // The countdown frame and its text, the message line, the false-start line (the flow owns the
  // texts and colours).
  GameObject* preGameTimeFrame = nullptr;
  Label* preGameTimer = nullptr;
  Label* reactionTimer = nullptr;
  Label* falstartTimer = nullptr;

  // Effects for the race flow's and the driving model's feedback references.
  FeedbackPlayer* startFeedback = nullptr;            // the launch: a kick of the tachometer
  FeedbackPlayer* perfectChangeGearFeedback = nullptr; // green flash and scale punch of the dial
  FeedbackPlayer* changeGearFeedback = nullptr;       // a small punch of the gear number
  FeedbackPlayer* startNitroFeedback = nullptr;       // blue glow while nitro burns (stop ends it)
  FeedbackPlayer* flipFeedback = nullptr;             // the rollover: red flash and shake
  FeedbackPlayer* falstartFeedback = nullptr;         // red flash of the countdown
  FeedbackPlayer* finishFeedback = nullptr;           // white flash at the line
  // For the rollover warning (play it each frame of the warning): pulsing red edges.
  FeedbackPlayer* rolloverWarningFeedback = nullptr;

  NavigationController* flow = nullptr;
};

// Builds under a new canvas in the scene being built (or the active scene).
RaceHud BuildRaceHud();

}  // namespace td
