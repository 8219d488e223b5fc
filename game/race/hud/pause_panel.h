#pragma once
// The pause panel: sound and vibration switches, restart and (wired by the race scene's UI flow)
// exit. Restart is offered where the race's mode allows it and only with the energy it costs; otherwise its
// button looks unavailable and a tap explains why in a bubble that fades in and out on real time
// (the game is paused meanwhile).
#include <array>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/view.h"

namespace td {

class AudioMixer;
class EnergyManager;
class PlayerSettingsManager;

class PausePanel : public View {
 public:
  Ref<Image> soundIcon;
  Ref<Image> vibrationsIcon;
  Sprite soundOn, soundOff, vibrationsOn, vibrationsOff;
  // Has "MusicVolume" and "SFXVolume" (decibels); the audio system's mixer unless set.
  AudioMixer* audioMixer = nullptr;
  // The registry's managers unless set.
  EnergyManager* energyManager = nullptr;
  PlayerSettingsManager* playerSettingsManager = nullptr;
  Ref<Image> restartButtonImage;
  // [0] restart available, [1] unavailable.
  std::array<Sprite, 2> restartButtonSprites;
  Ref<CanvasGroup> restartBubbleCanvasGroup;
  Ref<Label> restartBubbleText;
  bool restartAvailable = false;
  int restartCost = 0;  // energy, as the race's mode asks

  // When created: the switches' state, the bubble hidden with its text, restart decided.
  void Awake() override;
  // Whenever it starts showing: the switches' state again (the settings may have changed).
  void OnShowStarted() override;

  void RestartRaceButton();
  void ToggleSound();
  void ToggleVibrations();

  // Applies the settings to the mixer and the icons.
  void ButtonsState();
};

}  // namespace td
