#pragma once
// The start-up component of build index 0: applies the saved sound settings to the mixer, resets
// the time scale and loads the menu scene behind the spinning loading circle, which shows for at
// least kMinimumWait even when the load is quicker. Runs its decision every time the start-up scene
// loads (also after a tutorial reset).
//
// The tutorial decides between the menus and its own two routes through TutorialProgress; a game
// without a tutorial manager takes the menus route.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/shell/loading_circle.h"

namespace td {

class AudioMixer;
class PlayerSettingsManager;

class Init : public Component {
 public:
  static constexpr float kMinimumWait = 0.15f;  // seconds of game time

  std::string sceneToLoad;  // the menu scene
  Ref<LoadingCircle> loadingCircle;
  // The audio system's mixer and the registry's settings unless set.
  AudioMixer* audioMixer = nullptr;
  PlayerSettingsManager* playerSettingsManager = nullptr;

  // Once, before the first frame of the start-up scene: the start-up decision.
  void Start() override;

  // Listener volume 1; "MusicVolume" and "SFXVolume" at 0 dB when on and -80 dB when off.
  void SetupAudio();
  // A routine of one step per frame: the minimum wait, then the load until it is done, spinning.
  Routine LoadAsyncScene(std::string sceneName);
};

}  // namespace td
