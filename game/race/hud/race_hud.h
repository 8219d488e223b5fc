#pragma once
// The race's heads-up display as the race flow holds it: the views, labels and effects it drives,
// each a reference that empties when its object goes away. BuildRaceHud fills it; the race scene's
// builder hands it to the race flow whole (GameManager::hud).
#include "engine/core/ref.h"
#include "engine/feedback/feedback_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/race/hud/gas_pedal.h"
#include "game/race/hud/launch_prompt.h"
#include "game/race/hud/nitro_bar.h"
#include "game/race/hud/nitro_pedal.h"
#include "game/race/hud/pause_button.h"
#include "game/race/hud/pause_panel.h"
#include "game/race/hud/race_progress_slider.h"
#include "game/race/hud/result_view.h"
#include "game/race/hud/start_tree.h"
#include "game/race/hud/tachometer.h"
#include "game/shell/loading_view.h"

namespace td {

class NavigationController;

struct RaceHud {
  Ref<Canvas> canvas;          // the HUD ("RaceHUD")
  Ref<Canvas> loadingCanvas;   // the loading screen, above the HUD ("RaceLoading")

  Ref<GasPedal> gasPedal;
  Ref<LaunchPrompt> launchPrompt;  // "hold the gas" at "GO!", until the launch
  Ref<NitroPedal> nitroPedal;
  Ref<Tachometer> tachometer;
  Ref<NitroBar> nitroBar;
  // Named as the race flow names them: the marker in playerProgress shows the opponent's car and
  // the one in opponentProgress the player's (the flow tints and moves them; on the inverted lane
  // it exchanges the two references).
  Ref<RaceProgressSlider> playerProgress;
  Ref<RaceProgressSlider> opponentProgress;
  Ref<PauseButton> pauseButton;
  Ref<PausePanel> pausePanel;
  Ref<ResultView> resultView;
  Ref<LoadingView> loadingView;

  // The countdown frame and its text, the message line, the false-start line (the flow owns the
  // texts and colours).
  Ref<GameObject> preGameTimeFrame;
  Ref<Label> preGameTimer;
  Ref<Label> reactionTimer;
  Ref<Label> falstartTimer;
  Ref<Label> finishMargin;  // under the result banner: by how much the race was won or lost
  Ref<StartTree> startTree; // the lamps of a staggered start

  // Effects for the race flow's and the driving model's feedback references.
  Ref<FeedbackPlayer> startFeedback;            // the launch: a kick of the tachometer
  Ref<FeedbackPlayer> perfectChangeGearFeedback; // green flash and scale punch of the dial
  Ref<FeedbackPlayer> changeGearFeedback;       // a small punch of the gear number
  Ref<FeedbackPlayer> startNitroFeedback;       // blue glow while nitro burns (stop ends it)
  Ref<FeedbackPlayer> flipFeedback;             // the rollover: red flash and shake
  Ref<FeedbackPlayer> falstartFeedback;         // red flash of the countdown
  Ref<FeedbackPlayer> finishFeedback;           // white flash at the line
  // For the rollover warning (play it each frame of the warning): pulsing red edges.
  Ref<FeedbackPlayer> rolloverWarningFeedback;

  Ref<NavigationController> flow;
};

}  // namespace td
