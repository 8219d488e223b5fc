// What the cars' driving models ask of the race scene, passed on to the HUD, the sound, the
// haptics, the camera and the feedback players.
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/haptics.h"
#include "engine/render/follow_camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sound.h"
#include "game/shell/audio_manager.h"
#include "game/data/player_settings_manager.h"
#include "game/race/game_manager.h"
#include "game/race/hud/driving_messages.h"
#include "game/race/hud/nitro_bar.h"
#include "game/race/hud/nitro_pedal.h"
#include "game/race/hud/tachometer.h"
#include "game/race/race_flow_links.h"

namespace td {

// Text arriving once the phase has reached Finished is dropped, which relies on RacePhase values
// being declared in race order. Driving events and the launch's reaction time both come through
// here, so neither can write over the line after the finish.
void GameManager::SetMessage(const std::string& text, const glm::vec4& color) {
  if (phase >= RacePhase::Finished) return;
  if (Label* label = hud.reactionTimer.get()) {
    label->color = color;
    label->SetText(text);
  }
}

void GameManager::ShowDrivingEvent(DrivingEvent event) {
  const HudMessage message = DrivingMessage(event);
  SetMessage(message.text, message.color);
}

// Skips SetMessage's phase check on purpose of effect: the line can still be emptied after the
// finish, when new text is refused.
void GameManager::ClearMessage() {
  if (hud.reactionTimer) hud.reactionTimer->SetText("");
}

// The pending timed clear is cancelled along with the text. Left running, it would blank whatever
// message was written next before that message had its full time.
void GameManager::ClearRaceMessages() {
  StopRoutineDisableGamePopup();
  ClearMessage();
  ClearCountdownText();
  if (hud.preGameTimeFrame) hud.preGameTimeFrame->SetActive(false);
  if (hud.launchPrompt) hud.launchPrompt->Show(false);
}

void GameManager::ClearCountdownText() {
  if (hud.preGameTimer) hud.preGameTimer->SetText("");
}

void GameManager::UpdateRPM(int rpm) {
  if (hud.tachometer) hud.tachometer->UpdateRPM(rpm);
}

void GameManager::UpdateGear(int gear) {
  if (hud.tachometer) hud.tachometer->UpdateGear(gear);
}

void GameManager::UpdateSpeed(int speed) {
  if (hud.tachometer) hud.tachometer->UpdateSpeed(speed);
}

// The fraction goes to the bar unclamped, so the caller has to keep it between 0 and 1.
void GameManager::UpdateNitro(float fraction0to1) {
  if (hud.nitroBar) hud.nitroBar->UpdateNitro(fraction0to1);
}

void GameManager::HideNitroPedal() {
  if (hud.nitroPedal) hud.nitroPedal->Hide();
}

// Gives null both for a player the HUD has not set and for a value outside the cases, so
// PlayFeedback and StopFeedback test the result before using it.
FeedbackPlayer* GameManager::FeedbackOf(Feedback feedback) const {
  switch (feedback) {
    case Feedback::Start: return hud.startFeedback.get();
    case Feedback::Flip: return hud.flipFeedback.get();
    case Feedback::Falstart: return hud.falstartFeedback.get();
    case Feedback::PerfectChangeGear: return hud.perfectChangeGearFeedback.get();
    case Feedback::ChangeGear: return hud.changeGearFeedback.get();
    case Feedback::StartNitro: return hud.startNitroFeedback.get();
  }
  return nullptr;
}

void GameManager::PlayFeedback(Feedback feedback) {
  if (FeedbackPlayer* player = FeedbackOf(feedback)) player->Play();
}

void GameManager::StopFeedback(Feedback feedback) {
  if (FeedbackPlayer* player = FeedbackOf(feedback)) player->Stop();
}

void GameManager::PlaySound(const std::string& clipName, float volume) { AudioManager::Play(clipName, volume); }

void GameManager::PlayUISound(const std::string& group, const std::string& name) { UISound::Play(group, name); }

namespace {
// Without a settings manager vibration counts as on; only a loaded setting can turn it off.
bool VibrationsOn(const PlayerSettingsManager* settings) {
  return !settings || settings->Data().vibrationsEnabled;
}
}  // namespace

void GameManager::Vibrate() {
  if (VibrationsOn(playerSettingsManager)) Haptics::Get().Vibrate();
}

// The player's setting silences only the vibration. The rollover warning feedback plays either
// way, so the warning still reaches a player who has vibration off.
void GameManager::HapticPulse() {
  if (VibrationsOn(playerSettingsManager)) Haptics::Get().VibrateShort();
  if (hud.rolloverWarningFeedback) hud.rolloverWarningFeedback->Play();
}

void GameManager::HapticFailure() {
  if (VibrationsOn(playerSettingsManager)) Haptics::Get().PlayPattern("failure");
}

void GameManager::StopFollowingPlayer() {
  if (virtualCamera) virtualCamera->Follow(nullptr);
}

bool GameManager::IsTutorialPartFinished(const std::string& part) const {
  return RaceFlowLinks::Get().TutorialPartFinished(part);
}

}  // namespace td
