// The start and the end of the player's race: early presses, the launch's reaction time and start
// quality, the finish, the winner, the statistics and the hand-over to the menus.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/audio/engine_sound.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_sound.h"
#include "game/shell/audio_manager.h"
#include "game/race/car_helper.h"
#include "game/shell/utils.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/race/defined_strings.h"
#include "game/race/finish_slow_motion.h"
#include "game/race/game_manager.h"
#include "game/race/hud/driving_messages.h"
#include "game/race/hud/result_view.h"
#include "game/race/hud/tachometer.h"
#include "game/race/opponent.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/race/race_mode.h"
#include "game/race/race_sounds.h"
#include "game/race/race_result.h"

namespace td {

namespace {

// "QUICK RACE" is reported as "quickrace".
std::string AnalyticsMode(const std::string& raceType) {
  std::string mode;
  // Only spaces are dropped; other characters stay, lowered where they have a lower case. The cast
  // to unsigned char matters because tolower is undefined for negative char values.
  for (char c : raceType)
    if (c != ' ') mode += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return mode;
}

// Unlike SetMessage this has no phase check, so it writes whatever the race phase is.
void Show(Label* label, const std::string& text, glm::vec4 color) {
  if (!label) return;
  label->color = color;
  label->SetText(text);
}

}  // namespace

// ---- Early presses ----

void GameManager::ShowWarning() {
  // Freezes the game by setting the time scale to 0 and puts the countdown back to 0, so the start
  // is counted afresh after the warning. The label's size and colour are saved first because the
  // warning overwrites both.
  AudioManager::Stop("countdown");
  pressGas = false;
  playerWarned = true;
  Time::SetTimeScale(0);
  currentTimerValue = 0;
  isWaitingForStart = true;
  MoveTo(RacePhase::Warning);
  Label* label = hud.preGameTimer.get();
  const float fontSize = label ? label->fontSize : 0;
  const glm::vec4 color = label ? label->color : glm::vec4(1.0f);
  if (label) {
    label->fontSize = 40;
    label->color = ToneColor(MessageTone::Warning);
    label->SetText("Too early! One more and you are disqualified");
  }
  // The delay has to run on real time: with the time scale at 0, a game-time delay would never
  // end. The saved style is captured by value, and the label is looked up again because it may be
  // gone by then.
  InvokeRealtime(2000, [this, fontSize, color] {
    isWaitingForStart = false;
    // Only a race still in the warning goes back to the countdown; one that has moved on meanwhile
    // keeps its phase.
    if (phase == RacePhase::Warning) MoveTo(RacePhase::Countdown);
    // A player who paused during the warning stays paused.
    Time::SetTimeScale(pause ? 0.0f : 1.0f);
    if (hud.preGameTimer) {
      hud.preGameTimer->fontSize = fontSize;
      hud.preGameTimer->color = color;
    }
  });
}

void GameManager::ShowFalstart() {
  AudioManager::Stop("countdown");
  loseReason = "failstart";
  // How long before the player's green light the press came. With a start value of 3, a light
  // delay of 0.5 and the timer at 3.2, the press is 0.3 early and is recorded as -0.3. The minus
  // sign tells a false start from a real reaction time.
  const float early = static_cast<float>(startGameTimerValue) + PlayerLightDelay() - currentTimerValue;
  RaceManager::raceStats.playerReactionTime = -early;
  Show(hud.falstartTimer.get(), Utils::GetTimeString_Thousandths(early) + " too early!", ToneColor(MessageTone::Bad));
  StartRoutineDisableGamePopup();
}

// ---- The launch ----

void GameManager::CheckStart() {
  if (hud.preGameTimer)
    if (GameObject* frame = hud.preGameTimer->gameObject()->parent()) frame->SetActive(false);
  playerMoved = true;
  if (hud.launchPrompt) hud.launchPrompt->Show(false);
  PlayFeedback(Feedback::Start);

  // The race clock at this moment is the reaction time, so this must run at the launch itself. The
  // limits are exclusive: 0.42 is a perfect start, 0.5 is only a good one, and 1.0 is neither and
  // keeps the Bad tone.
  const float reaction = playerTime;
  MessageTone tone = MessageTone::Bad;
  if (reaction < 0.5f) {
    playerPerfectStart = true;
    playerController->currentSpeed = 0;
    tone = MessageTone::Good;
  } else if (reaction < 1) {
    playerGoodStart = true;
    playerController->currentSpeed = 0;
    tone = MessageTone::Fair;
  }
  if (hud.tachometer) hud.tachometer->UpdateGear(1);
  // The start flags must be set before this call, as they choose the launch sounds.
  PlayLaunchSounds(playerPerfectStart, playerGoodStart);

  // A reference into the shared statistics, so the lines below change the stored value. A reaction
  // of 0.02 is replaced by a random one from 0 to 0.033, for the record and the message alike; the
  // start quality was already chosen from the measured time.
  float& recorded = RaceManager::raceStats.playerReactionTime;
  recorded = reaction;
  if (recorded < 0.05f) recorded = Random::Range(0.0f, 0.033f);
  SetMessage("Reaction time: " + Utils::GetTimeString_Thousandths(recorded), ToneColor(tone));
  StartRoutineDisableGamePopup();
}

// ---- The message line ----

void GameManager::StartRoutineDisableGamePopup() {
  // A new message gets its full time on screen: an older countdown would clear it early.
  StopRoutineDisableGamePopup();
  disableGamePopup = StartRoutine(DisableGamePopup());
}

void GameManager::StopRoutineDisableGamePopup() {
  if (disableGamePopup) StopRoutine(disableGamePopup);
}

// Waits, then looks the label up again, since it may have gone during the wait.
Routine GameManager::DisableGamePopup() {
  co_await WaitForSeconds(1.2f);
  if (hud.reactionTimer) hud.reactionTimer->SetText("");
}

// ---- The end of the player's race ----

void GameManager::GameOver() {
  // The phase moves to Finished before anything else is shown, which closes the message line to
  // SetMessage. The sound is played at once, while the menu routine may wait for the rival before
  // it settles the winner.
  StopFeedback(Feedback::Start);
  MoveTo(RacePhase::Finished);
  hasPlayerFinished = true;
  if (playerController) playerController->Finish();
  const RaceStats& stats = RaceManager::raceStats;
  if (!playerFalstarted && !stats.playerRollovered) PlayFinishSound();
  StartRoutine(ShowGameOverMenu());
}

// A rival that rolls over never reaches the line, so its crash hands the race to the player; one
// that flips while braking after the line has already won.
bool GameManager::RivalCrashedOut() const { return RaceManager::raceStats.opponentRollovered && !hasOpponentFinished; }

// Judges by what is known at this instant. The race mode has the last word later, in
// ShowGameOverMenu, so the result shown can differ from the sound.
void GameManager::PlayFinishSound() {
  const RaceStats& stats = RaceManager::raceStats;
  const bool intact = playerController && !playerController->isDestroyed;
  bool won = !hasOpponentFinished && intact;
  if (!won) won = RivalCrashedOut() && !stats.playerRollovered;
  UISound::Play("General", won ? "win" : "lose");
  AudioManager::Play("cheer", 0.6f);
}

Routine GameManager::ShowGameOverMenu() {
  Vibrate();
  while (opponentTime == -1 && !playerFalstarted) co_await NextFrame();

  RaceStats& stats = RaceManager::raceStats;
  const bool intact = playerController && !playerController->isDestroyed;
  // Taken before the waits below, so a rival that crosses the line during them does not undo the
  // player's lead here. The waits can only turn a loss into a win, when the rival crashes out.
  bool winner = !(hasOpponentFinished || playerFalstarted) && intact;
  if (!playerFalstarted && !stats.playerRollovered) co_await AfterFinish(1.5);
  RaceMode& mode = RaceModes::Current();
  if (mode.WaitsForRival() && !playerFalstarted) {
    // The rival's time decides too: wait until it crosses the line or crashes out (at most half a
    // minute, so a rival stuck short of the line cannot hold the race).
    const auto rivalRunning = [this] {
      const CarController* rival = opponentController.get();
      return rival && !rival->isDestroyed && !hasOpponentFinished;
    };
    // Counted in unscaled time, so slow motion does not stretch the limit.
    for (float waited = 0; rivalRunning() && waited < 30; waited += Time::unscaledDeltaTime()) co_await NextFrame();
  }
  if (!stats.playerRollovered && RivalCrashedOut()) winner = true;
  // Stored before the mode decides, because DecideWinner is handed these statistics.
  stats.playerTime = playerTime;
  ShowMenu(mode.DecideWinner(winner, stats));
}

void GameManager::ShowMenu(bool isLocalPlayerWinner) {
  // The debug win key can land after the regular result (or twice): one result per race.
  if (!MoveTo(RacePhase::Result)) return;

  RaceStats& stats = RaceManager::raceStats;
  CarController* player = playerController.get();
  stats.isRaceFinished = true;
  stats.playerTime = playerTime;
  stats.perfectShifts = perfectShifts;
  // Nitro spent is the capacity less what is left: 5 with 2 remaining gives 3.
  if (player) stats.usedNitro = player->carInfo.nitroTime - player->currentNitro;
  stats.startType = playerPerfectStart ? StartType::Perfect : playerGoodStart ? StartType::Good : StartType::Regular;
  stats.playerShiftsTime = changingGearsTime;

  if (hud.resultView) hud.resultView->SetWinner(isLocalPlayerWinner);
  if (Label* label = hud.finishMargin.get()) {
    const std::optional<float> margin = FinishMargin();
    char text[32] = "";
    // The plus flag prints the sign both ways, such as "+0.35 s" or "-0.35 s". Without a margin
    // the text stays empty, which clears the label.
    if (margin) std::snprintf(text, sizeof text, "%+.2f s", static_cast<double>(*margin));
    label->color = ToneColor(isLocalPlayerWinner ? MessageTone::Good : MessageTone::Bad);
    label->SetText(text);
  }
  // The member is reset on a win because the result record below is given it whatever the outcome.
  if (isLocalPlayerWinner)
    loseReason = "null";
  else
    stats.loseReason = loseReason;

  if (!isTutorial) {
    RaceFlowLinks& links = RaceFlowLinks::Get();
    if (links.LogRaceResult && playerCarData) {
      const RaceResult record = RaceResult::Create(
          stats, loseReason, currentOpponent ? currentOpponent->opponentName : "",
          playerCarData->CarAsset ? playerCarData->CarAsset->carName : playerCarData->carAssetKey,
          playerCarData->GetScore(), player ? player->carInfo.nitroTime : 0);
      links.LogRaceResult(AnalyticsMode(RaceManager::raceType), isLocalPlayerWinner ? "win" : "lose", record);
    }
    if (isLocalPlayerWinner && links.SetQuickRaceAsistanceUsed) links.SetQuickRaceAsistanceUsed();
    if (links.RunFinished && playerCarData) links.RunFinished(*playerCarData, isLocalPlayerWinner);
    if (CarController* opponent = opponentController.get(); opponent && opponent->engineSound)
      opponent->engineSound->FallToIdle();
  }
  if (player && player->engineSound) player->engineSound->FallToIdle();
  Messages::SendGameEvent("Finish");

  // A tutorial ends here: no race mode is told and no timed exit starts. The engine sound and the
  // "Finish" event above still apply to it.
  if (isTutorial) return;
  RaceManager::isLocalPlayerWinner = isLocalPlayerWinner;
  RaceModes::Current().OnResult(isLocalPlayerWinner);
  StartRoutine(LeaveAfterResult(isLocalPlayerWinner));
}

// Positive when the player was faster: a rival's 12.60 against 12.25 gives +0.35. For a rival
// still driving, its arrival is estimated: at clock 12.40 with 10 metres left at 50 metres per
// second it needs 0.20 more, giving 12.60 again. A standing rival gives no margin, which also
// avoids dividing by zero.
std::optional<float> GameManager::FinishMargin() const {
  const RaceStats& stats = RaceManager::raceStats;
  if (isTutorial || playerFalstarted || stats.playerRollovered || !hasPlayerFinished) return std::nullopt;
  if (hasOpponentFinished) return stats.opponentTime - playerTime;
  // The rival is still short of the line: its time there at the speed it has now.
  const CarController* rival = opponentController.get();
  if (!rival || rival->isDestroyed || rival->currentSpeed <= 0 || !finishFlag) return std::nullopt;
  const float metresPerSecond = rival->currentSpeed * CarHelper::kUnitsPerMphSecond;
  // Projecting onto the driving direction leaves out the sideways offset between car and flag, so
  // only distance along the road counts.
  const float left = glm::dot(finishFlag->transform.position() - rival->transform().position(),
                              glm::normalize(rival->drivingDirection));
  return opponentTime + left / metresPerSecond - playerTime;
}

// The deadline moves back by the slow-motion time added since this call; the earlier total is
// subtracted as a baseline. A wait of 1.5 during which 0.8 is added ends after 2.3 real seconds.
WaitUntil GameManager::AfterFinish(double seconds) const {
  const double target = Engine::Current().time.realtimeSinceStartup + seconds;
  const double before = slowMotion ? slowMotion->slowedAway() : 0;
  return WaitUntil([this, target, before] {
    const double away = slowMotion ? slowMotion->slowedAway() - before : 0;
    return Engine::Current().time.realtimeSinceStartup >= target + away;
  });
}

Routine GameManager::LeaveAfterResult(bool isLocalPlayerWinner) {
  co_await AfterFinish(isLocalPlayerWinner ? 4.0 : 3.0);
  // Asked after the wait, so the mode can decide to hold at any time until then.
  if (!RaceModes::Current().HoldAfterResult()) Exit();
}

}  // namespace td
