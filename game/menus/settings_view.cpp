/*
 * Keeps the sound, music and vibration switches in the settings record and carries them out. The
 * toggles and the reset change the record first and then call ApplySwitches, which reads it afresh
 * and updates mixer, haptics, shapes and labels together. Apart from that, two counters follow the
 * taps on the hidden areas until the full sequence sends a game event.
 */
#include "game/menus/settings_view.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/feedback/haptics.h"
#include "engine/ui/messages.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"

namespace td {

namespace {
// The mixer's levels are in decibels, where 0 means unchanged and not silent, so off needs its own
// low value.
float Decibels(bool enabled) { return enabled ? 0.0f : kSilentDecibels; }

void ShowSwitch(Shape* background, Label* text, bool on, glm::vec4 disabledColor) {
  if (background) {
    background->color = on ? glm::vec4(1.0f) : disabledColor;
    background->colorBottom = background->color;
  }
  if (text) {
    text->SetText(on ? "ON" : "OFF");
    text->color = on ? glm::vec4(0, 0, 0, 1) : glm::vec4(1.0f);
  }
}
}  // namespace

void SettingsView::Awake() {
  if (!playerSettingsManager) playerSettingsManager = Managers::FindManager<PlayerSettingsManager>();
  // Without an audio system the mixer stays null, and ApplySwitches leaves the volumes alone.
  if (!audioMixer)
    if (AudioSystem* audio = AudioSystem::Get()) audioMixer = &audio->mixer();
}

void SettingsView::OnShowStarted() {
  ApplySwitches();
  if (Label* label = buildInfo.get()) label->SetText("v:" + applicationVersion);
}

void SettingsView::ApplySwitches() {
  // Without the settings record (a popup shown on its own) everything reads as on.
  const PlayerSettingsManagerData s = playerSettingsManager ? playerSettingsManager->Data() : PlayerSettingsManagerData{};
  if (audioMixer) {
    audioMixer->SetFloat("MusicVolume", Decibels(s.musicEnabled));
    audioMixer->SetFloat("SFXVolume", Decibels(s.soundEnabled));
  }
  // The overall volume is held at full, so the switches mute only through the two mixer levels
  // above.
  AudioListener::SetVolume(1);
  Haptics::Get().SetEnabled(s.vibrationsEnabled);
  ShowSwitch(soundBkg.get(), soundText.get(), s.soundEnabled, disabledColor);
  ShowSwitch(musicBkg.get(), musicText.get(), s.musicEnabled, disabledColor);
  ShowSwitch(vibrationBkg.get(), vibrationText.get(), s.vibrationsEnabled, disabledColor);
}

void SettingsView::ToggleSound() {
  // Without a settings manager nothing flips, and the switches are just drawn again.
  if (playerSettingsManager) playerSettingsManager->Data().soundEnabled = !playerSettingsManager->Data().soundEnabled;
  ApplySwitches();
}

void SettingsView::ToggleMusic() {
  if (playerSettingsManager) playerSettingsManager->Data().musicEnabled = !playerSettingsManager->Data().musicEnabled;
  ApplySwitches();
}

void SettingsView::ToggleVibrations() {
  if (playerSettingsManager)
    playerSettingsManager->Data().vibrationsEnabled = !playerSettingsManager->Data().vibrationsEnabled;
  ApplySwitches();
}

void SettingsView::ResetButton() {
  if (playerSettingsManager) {
    PlayerSettingsManagerData& s = playerSettingsManager->Data();
    s.soundEnabled = s.musicEnabled = s.vibrationsEnabled = true;
  }
  ApplySwitches();
}

void SettingsView::DebugTapped(DebugTap tap) {
  // Each accepted tap raises exactly one counter, so their sum is the position in the sequence.
  // With "SSVSV", the taps S, S, V give 2 and 1, so position 3 comes next and expects S.
  const size_t progress = static_cast<size_t>(soundDebugTappedCount + vibrationsDebugTappedCount);
  if (progress >= kDebugSequence.size() || kDebugSequence[progress] != tap) {
    // A wrong tap starts over and does not count as a first tap itself: after S, S, S the whole
    // sequence is still to be tapped.
    soundDebugTappedCount = vibrationsDebugTappedCount = 0;
    return;
  }
  ++(tap == DebugTap::Sound ? soundDebugTappedCount : vibrationsDebugTappedCount);
  if (progress + 1 < kDebugSequence.size()) return;
  soundDebugTappedCount = vibrationsDebugTappedCount = 0;
  // The app answers with the debug console (there is none headless).
  Log::Info("Debug options requested");
  Messages::SendGameEvent("ShowDebugOptions");
}

}  // namespace td
