#include "game/race/hud/pause_panel.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

namespace {
// The player's settings and energy, until their managers are on main: a fresh player's values,
// kept for the run.
struct SettingsStandIn {
  bool soundEnabled = true;
  bool vibrationsEnabled = true;
  bool musicEnabled = true;
};
SettingsStandIn& Settings() {
  static SettingsStandIn s;
  return s;
}
int Energy() { return 0; }
bool TrySpendEnergy(int) { return true; }

bool RestartAllowedIn(const std::string& raceType) {
  return raceType == DefinedStrings::CareerRace || raceType == DefinedStrings::QuickRace;
}

float Decibels(bool enabled) { return enabled ? 0.0f : kSilentDecibels; }
}  // namespace

void PausePanel::Awake() {
  View::Awake();
  if (!audioMixer)
    if (AudioSystem* audio = AudioSystem::Get()) audioMixer = &audio->mixer();
  ButtonsState();

  if (CanvasGroup* bubble = restartBubbleCanvasGroup.get()) bubble->alpha = 0;
  const std::string& raceType = RaceManager::raceType;
  if (Label* text = restartBubbleText.get())
    text->SetText(RestartAllowedIn(raceType) ? "NOT ENOUGH ENERGY" : "NOT AVAILABLE IN THIS MODE");
  restartAvailable = RestartAllowedIn(raceType) && Energy() > 0;
  if (Image* button = restartButtonImage.get()) button->sprite = restartButtonSprites[restartAvailable ? 0 : 1];
}

void PausePanel::OnShowStarted() { ButtonsState(); }

void PausePanel::ButtonsState() {
  const SettingsStandIn& s = Settings();
  if (audioMixer) {
    audioMixer->SetFloat("MusicVolume", Decibels(s.musicEnabled));
    audioMixer->SetFloat("SFXVolume", Decibels(s.soundEnabled));
  }
  if (Image* icon = soundIcon.get()) icon->sprite = s.soundEnabled ? soundOn : soundOff;
  if (Image* icon = vibrationsIcon.get()) icon->sprite = s.vibrationsEnabled ? vibrationsOn : vibrationsOff;
}

void PausePanel::ToggleSound() {
  Settings().soundEnabled = !Settings().soundEnabled;
  ButtonsState();
}

void PausePanel::ToggleVibrations() {
  Settings().vibrationsEnabled = !Settings().vibrationsEnabled;
  ButtonsState();
}

void PausePanel::RestartRaceButton() {
  if (restartAvailable) {
    TrySpendEnergy(1);
    Hide();
    RaceManager::RestartRace(false);
    return;
  }
  CanvasGroup* bubble = restartBubbleCanvasGroup.get();
  if (!bubble) return;
  // The game is paused here, so the bubble's fades run on real time.
  Tweens::KillTweensOf(bubble);
  TweenFade(*bubble, 1, 0.15f).SetUnscaled().OnComplete([bubble] {
    TweenFade(*bubble, 0, 0.15f).SetUnscaled().SetDelay(2.0f);
  });
}

}  // namespace td
