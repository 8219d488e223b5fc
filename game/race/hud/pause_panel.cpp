/*
 * Keeps the pause panel in line with the player's settings and handles a restart. The toggles
 * change a flag in the settings manager's data and then call ButtonsState, the one place that
 * carries settings over to mixer, haptics and icons. Whether a restart is possible is decided once
 * in Awake, and RestartRaceButton acts on that result.
 */
#include "game/race/hud/pause_panel.h"

#include <optional>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/feedback/haptics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"
#include "game/race/race_manager.h"
#include "game/race/race_mode.h"

namespace td {

namespace {
float Decibels(bool enabled) { return enabled ? 0.0f : kSilentDecibels; }
}  // namespace

// Pointers set beforehand are kept; only empty ones are looked up, and each may still be null
// afterwards.
void PausePanel::Awake() {
  View::Awake();
  if (!audioMixer)
    if (AudioSystem* audio = AudioSystem::Get()) audioMixer = &audio->mixer();
  if (!energyManager) energyManager = Managers::FindManager<EnergyManager>();
  if (!playerSettingsManager) playerSettingsManager = Managers::FindManager<PlayerSettingsManager>();
  ButtonsState();

  if (CanvasGroup* bubble = restartBubbleCanvasGroup.get()) bubble->alpha = 0;
  const std::optional<int> cost = RaceModes::Current().RestartCost();
  restartCost = cost.value_or(0);
  if (Label* text = restartBubbleText.get())
    text->SetText(cost ? "NOT ENOUGH ENERGY" : "NOT AVAILABLE IN THIS MODE");
  // An empty cost means the mode has no restart. With a cost of 5, energy 5 is enough and 4 is
  // not.
  restartAvailable = cost && energyManager && energyManager->Data().energy >= *cost;
  if (Image* button = restartButtonImage.get()) button->sprite = restartButtonSprites[restartAvailable ? 0 : 1];
}

void PausePanel::OnShowStarted() { ButtonsState(); }

void PausePanel::ButtonsState() {
  // Without the settings (a scene run on its own) everything reads as on, as for a new player.
  const PlayerSettingsManagerData s = playerSettingsManager ? playerSettingsManager->Data() : PlayerSettingsManagerData{};
  if (audioMixer) {
    audioMixer->SetFloat("MusicVolume", Decibels(s.musicEnabled));
    audioMixer->SetFloat("SFXVolume", Decibels(s.soundEnabled));
  }
  // The feedback players' buzzes go through the haptics, which follow the switch at once.
  Haptics::Get().SetEnabled(s.vibrationsEnabled);
  if (Image* icon = soundIcon.get()) icon->sprite = s.soundEnabled ? soundOn : soundOff;
  if (Image* icon = vibrationsIcon.get()) icon->sprite = s.vibrationsEnabled ? vibrationsOn : vibrationsOff;
}

void PausePanel::ToggleSound() {
  // Flips the flag in the manager's own data; without a manager nothing changes and the icon stays
  // on.
  if (playerSettingsManager) playerSettingsManager->Data().soundEnabled = !playerSettingsManager->Data().soundEnabled;
  ButtonsState();
}

void PausePanel::ToggleVibrations() {
  if (playerSettingsManager)
    playerSettingsManager->Data().vibrationsEnabled = !playerSettingsManager->Data().vibrationsEnabled;
  ButtonsState();
}

void PausePanel::RestartRaceButton() {
  if (restartAvailable) {
    // Awake sets restartAvailable only when an energy manager exists, so the pointer is not
    // checked again.
    energyManager->TrySpendEnergy(restartCost);
    Hide();
    RaceManager::RestartRace(false);
    return;
  }
  CanvasGroup* bubble = restartBubbleCanvasGroup.get();
  if (!bubble) return;
  // The game is paused here, so the bubble's fades run on real time.
  Tweens::KillTweensOf(bubble);
  // Fades in over 0.15 s, stays readable for 2 s and fades out over 0.15 s; another tap starts
  // this afresh.
  TweenFade(*bubble, 1, 0.15f).SetUnscaled().OnComplete([bubble] {
    TweenFade(*bubble, 0, 0.15f).SetUnscaled().SetDelay(2.0f);
  });
}

}  // namespace td
