#pragma once
// The start-up component of build index 0: applies the saved sound settings to the mixer, resets
// the time scale and loads the menu scene behind the spinning loading circle, which shows for at
// least kMinimumWait even when the load is quicker. Runs its decision every time the start-up scene
// loads (also after a tutorial reset).
//
// Three routes: a player who has finished the tutorial (or a game without a tutorial manager) goes
// to the menus; one who has not finished its race part goes into the tutorial race; one between the
// two goes to the menus with the next menu lessons armed.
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

  // The tutorial race: a quick-race rival for a score of 400 on the half mile, day, regular side.
  void BeginTutorialFromFirstPart();

  // Listener volume 1; "MusicVolume" and "SFXVolume" at 0 dB when on and -80 dB when off.
  void SetupAudio();
  // A routine of one step per frame: the minimum wait, then the load until it is done, spinning.
  Routine LoadAsyncScene(std::string sceneName);
};

}  // namespace td
