#include "game/menus/init.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"

namespace td {

namespace {
float Decibels(bool enabled) { return enabled ? 0.0f : kSilentDecibels; }
}  // namespace

void Init::Start() {
  SetupAudio();
  Time::SetTimeScale(1);
  StartRoutine(LoadAsyncScene(sceneToLoad));
}

void Init::SetupAudio() {
  if (!audioMixer)
    if (AudioSystem* audio = AudioSystem::Get()) audioMixer = &audio->mixer();
  if (!playerSettingsManager) playerSettingsManager = Managers::FindManager<PlayerSettingsManager>();
  // Without the settings record (a scene run on its own) everything is on, as for a new player.
  const PlayerSettingsManagerData s = playerSettingsManager ? playerSettingsManager->Data() : PlayerSettingsManagerData{};
  AudioListener::SetVolume(1);
  if (!audioMixer) return;
  audioMixer->SetFloat("MusicVolume", Decibels(s.musicEnabled));
  audioMixer->SetFloat("SFXVolume", Decibels(s.soundEnabled));
}

Routine Init::LoadAsyncScene(std::string sceneName) {
  float elapsed = 0;
  // The test comes at the start of each frame, so the spinner is seen for at least the minimum
  // even when the load would be done at once.
  while (elapsed < kMinimumWait) {
    if (LoadingCircle* circle = loadingCircle.get()) circle->SpinCircle();
    elapsed += Time::deltaTime();
    co_await NextFrame();
  }
  std::shared_ptr<AsyncOperation> load = Engine::Current().scenes.LoadSceneAsync(sceneName);
  while (load && !load->isDone) {
    if (LoadingCircle* circle = loadingCircle.get()) circle->SpinCircle();
    co_await NextFrame();
  }
}

}  // namespace td
