#include "game/menus/init.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/data/managers.h"
#include "engine/ui/ui_system.h"
#include "game/data/player_settings_manager.h"
#include "game/menus/menu_content.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {
float Decibels(bool enabled) { return enabled ? 0.0f : kSilentDecibels; }
}  // namespace

void Init::Start() {
  SetupAudio();
  Time::SetTimeScale(1);
  TutorialManager* tutorial = Managers::FindManager<TutorialManager>();
  if (!tutorial || tutorial->IsFinished()) {
    StartRoutine(LoadAsyncScene(sceneToLoad));
  } else if (!tutorial->IsGameplayFinished()) {
    BeginTutorialFromFirstPart();
  } else {
    StartRoutine(LoadAsyncScene(sceneToLoad));
    tutorial->StartTutorialFromLastPart();
  }
}

void Init::BeginTutorialFromFirstPart() {
  const QuickRaceManager* quickRace = Managers::FindManager<QuickRaceManager>();
  const std::shared_ptr<QuickRaceData> entry = quickRace ? quickRace->GetRandomOpponent(400) : nullptr;
  // A copy: the quick race's own entry keeps its length and scenery for later draws.
  auto race = entry ? std::make_shared<QuickRaceData>(*entry) : std::make_shared<QuickRaceData>();
  race->enviroSide = RaceData::EnviroSide::Regular;
  race->raceLength = 500;
  race->enviroType = RaceData::EnviroType::CityDay;
  // The race is reached from here rather than from the menus, whose graph would have told the UI how
  // to come back ("EndRace" loads the menus): it is told now.
  UISystem::Get().sceneLoads.Add(MenuContent::Current().navigation.sceneLoads);
  RaceManager::StartRace(race, DefinedStrings::Tutorial);
  StartRoutine(LoadAsyncScene("Gameplay"));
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
