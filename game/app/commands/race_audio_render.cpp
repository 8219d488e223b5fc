/*
 * Plays one whole race in a headless game and keeps the mixed sound together with the moments at
 * which things happened in it. The order is boot, Prepare, the handlers, then StartFirstRace, so
 * that the handlers are in place before the race scene loads. Some moments arrive through those
 * handlers and the others are polled after each frame, but all are read from the same clock: the
 * amount of sound captured so far.
 */
#include "game/app/commands/race_audio_render.h"

#include <filesystem>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/ui/messages.h"
#include "game/app/commands/sim_driver.h"
#include "game/app/game_app.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"

namespace td {

namespace {
// A data directory of its own for a render that was given none, gone with the render.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    path = std::filesystem::temp_directory_path() / ("td-race-audio-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
  }
  // The error_code overload does not throw on a failed removal, which inside a destructor would
  // end the process.
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

RaceAudioRender RenderRaceAudio(const RaceAudioOptions& options, std::string& error) {
  RaceAudioRender render;
  const std::optional<DriverSkill> skill = DriverSkill::Named(options.skill);
  if (!skill) {
    error = "no driver skill named " + options.skill;
    return render;
  }
  // Declared before the app, so it is destroyed after it: the directory goes only once the game
  // has.
  ScratchDir scratch;
  GameOptions game;
  game.dataDir = options.dataDir.empty() ? scratch.path.string() : options.dataDir;
  game.contentDir = options.contentDir;
  game.headless = true;
  game.manualClock = true;
  game.offlineAudio = true;
  game.seed = 1;
  game.tutorial = false;  // the menus, a race and the menus again
  GameApp app(game);
  if (!app.Boot()) {
    error = "the game did not boot";
    return render;
  }
  RaceSession session(app);
  if (!session.Prepare(options.setup, error)) return render;

  AudioSystem* audio = AudioSystem::Get();
  render.channels = audio->capturedChannels();
  // The capture counts one float per channel, so with 2 channels 2 * kSampleRate floats make 1.0
  // s. It divides by render.channels, which must therefore be set first.
  const auto now = [&] { return double(audio->captured().size()) / render.channels / AudioSystem::kSampleRate; };
  Subscription seat = app.engine().scenes.sceneLoaded.Subscribe([&](Scene& scene, LoadSceneMode) {
    if (scene.name != "Gameplay") return;
    render.raceScene = now();
    GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *skill;
  });
  // The result screen comes up on the race flow's "Finish".
  Subscription finish = Messages::OnMessage().Subscribe([&](const UIMessage& message) {
    if (message.name == "Finish" && render.result < 0) render.result = now();
  });
  Subscription shifts;
  // The player's controller appears some frames into the run, so the loop subscribes when it first
  // sees one, and this flag keeps it from subscribing again.
  bool listening = false;
  session.StartFirstRace();

  SceneManager& scenes = app.engine().scenes;
  // 14400 frames, which is four minutes of game time at the manual clock's 1/60 s a frame; a race
  // that never returns to the menus ends here with menus still -1.
  constexpr int kMostFrames = 60 * 60 * 4;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    app.RunFrame();
    if (GameManager* race = GameManager::Instance()) {
      if (!listening && race->playerController) {
        shifts = race->playerController->TransmisionChanged.Subscribe([&](int) { render.shifts.push_back(now()); });
        listening = true;
      }
      if (render.go < 0 && race->gameStarted) render.go = now();
      if (render.finish < 0 && race->hasPlayerFinished) render.finish = now();
    }
    Scene* active = scenes.GetActiveScene();
    // StartFirstRace opens the menu scene (build index 1) before the race, so that scene counts as
    // the return only once the race scene has loaded.
    if (render.menus < 0 && render.raceScene >= 0 && active && active->buildIndex == 1) {
      render.menus = now();
      render.outcome.stats = RaceManager::raceStats;
      render.outcome.isLocalPlayerWinner = RaceManager::isLocalPlayerWinner;
    }
    // With the menus back at 40 s and menuSeconds at 6, the loop ends on the first frame that
    // brings the capture to 46 s.
    if (render.menus >= 0 && now() >= render.menus + options.menuSeconds) break;
  }
  render.outcome.finished = render.menus >= 0 && render.outcome.stats.isRaceFinished;
  render.samples = audio->captured();
  app.Shutdown();
  return render;
}

}  // namespace td
