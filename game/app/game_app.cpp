#include "game/app/game_app.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/built_in_sounds.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween_system.h"
#include "game/app/content_loading.h"
#include "game/scenes/scenes.h"

namespace td {

GameApp::GameApp(GameOptions options) : opts(std::move(options)) {
  Log::SetVerbose(opts.verbose);
  std::unique_ptr<Clock> clock;
  if (opts.manualClock)
    clock = std::make_unique<ManualClock>();
  else
    clock = std::make_unique<SystemClock>();
  eng = std::make_unique<Engine>(std::move(clock));
  eng->headless = opts.headless;
  if (opts.seed) Random::InitState(*opts.seed);
}

GameApp::~GameApp() { Shutdown(); }

bool GameApp::Boot() {
  dataDirectory = ResolveDataDir(opts);
  contentDirectory = ResolveContentDir(opts);
  Log::Info("Data directory: " + dataDirectory);
  Log::Info("Content directory: " + contentDirectory);
  if (!LoadContent(contentDirectory)) return false;
  Input::Get();
  if (!opts.headless) Gamepads::Get().Open();
  prefs = std::make_unique<PreferenceStore>(dataDirectory + "/prefs.json");
  PreferenceStore::SetCurrent(prefs.get());
  eng->AddSystem(std::make_unique<AudioSystem>(opts.headless ? AudioOutput::Silent : AudioOutput::Device));
  RegisterBuiltInSounds();
  Physics::Get();
  eng->AddSystem(std::make_unique<TweenSystem>());
  RegisterScenes(*this);
  return eng->scenes.LoadSceneImmediate(eng->scenes.NameOf(0)) != nullptr;
}

bool GameApp::RunFrame() {
  if (ManualClock* m = eng->manualClock()) m->Advance(opts.fixedFrameTime);
  eng->Step();
  return !eng->quitRequestedFlag();
}

int GameApp::Run() {
  for (int frame = 0; opts.frames < 0 || frame < opts.frames; ++frame)
    if (!RunFrame()) break;
  Shutdown();
  return 0;
}

void GameApp::Shutdown() {
  if (shutDown || !eng) return;
  shutDown = true;
  eng->Quit();
  // The components saved their records on quit; this is the flush the platform does at exit.
  if (prefs) prefs->Save();
}

}  // namespace td
