/*
 * Runs the game from start to exit: the constructor sets the process-wide switches and creates the
 * engine, Boot loads the content, opens the profile, adds the engine's systems and enters the
 * first scene, and RunFrame advances one frame at a time. Shutdown quits the engine and then
 * writes the profile, and Run turns its result into the exit code. Boot has to return true before
 * frames are run, and its steps depend on their order, since later ones use the content, profile
 * and managers set up by earlier ones.
 */
#include "game/app/game_app.h"

#include "engine/audio/audio_system.h"
#include "engine/console/debug_console.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween_system.h"
#include "engine/platform/platform_system.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/frame_time_overlay.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_sound.h"
#include "engine/ui/ui_system.h"
#include "game/app/content_loading.h"
#include "game/app/version.h"
#include "game/modes/character_popups.h"
#include "game/modes/race_modes_registry.h"
#include "game/race/debug_options.h"
#include "game/car_models/car_image_renderer.h"
#include "game/data/cars_manager.h"
#include "game/shell/game_actions.h"
#include "game/scenes/scenes.h"
#include "game/shell/audio_manager.h"
#include "game/shell/game_actions.h"
#include "game/shell/game_theme.h"
#include "game/sound/built_in_sounds.h"
#include "game/tutorial/how_to_drive.h"

namespace td {

GameApp::GameApp(GameOptions options) : opts(std::move(options)) {
  Log::SetVerbose(opts.verbose);
  // Asking for the console implies developer mode, so this has to happen before the debug options
  // are switched on or off below.
  if (opts.openConsole) opts.dev = true;
  DebugOptions::SetEnabled(opts.dev);
  std::unique_ptr<Clock> clock;
  // With the manual clock, time moves only by the fixed step that RunFrame adds, so a run does not
  // depend on the machine's speed.
  if (opts.manualClock)
    clock = std::make_unique<ManualClock>();
  else
    clock = std::make_unique<SystemClock>();
  eng = std::make_unique<Engine>(std::move(clock));
  eng->headless = opts.headless;
  if (opts.seed) Random::InitState(*opts.seed);
}

// Shutdown does its work once, so destroying the app after Run does not save a second time.
GameApp::~GameApp() { Shutdown(); }

// A false return can come at several stages and leaves whatever was already set up in place;
// Shutdown copes with that by checking what exists.
bool GameApp::Boot() {
  std::string scriptError;
  // The input script is checked first, so a malformed one fails before any content is read or the
  // profile is opened.
  if (!script.Parse(opts.taps, opts.keys, scriptError)) {
    Log::Error(scriptError);
    return false;
  }
  dataDirectory = ResolveDataDir(opts);
  contentDirectory = ResolveContentDir(opts);
  Log::Info("Data directory: " + dataDirectory);
  Log::Info("Content directory: " + contentDirectory);
  if (!LoadContent(contentDirectory)) return false;
  Input::Get();
  if (!opts.headless) Gamepads::Get().Open();
  prefs = std::make_unique<PreferenceStore>(dataDirectory + "/prefs.json");
  if (prefs->inUseElsewhere()) {
    // Two games on one profile would each save over the other's progress.
    Log::Error("The profile in " + dataDirectory +
               " is in use by another Tarmac Dash; close it first, or give this one another --data-dir");
    // Shutdown saves any store it still finds, so this one is dropped to keep it from writing over
    // the other game's progress.
    prefs.reset();
    return false;
  }
  PreferenceStore::SetCurrent(prefs.get());
  if (opts.audio) {
    // Offline output wins over the other options; otherwise a headless run is silent unless it
    // asked for a sound device.
    const AudioOutput output = opts.offlineAudio                          ? AudioOutput::Offline
                               : opts.headless && !opts.headlessSoundDevice ? AudioOutput::Silent
                                                                           : AudioOutput::Device;
    eng->AddSystem(std::make_unique<AudioSystem>(output, 2));
  }
  RegisterBuiltInSounds();
  // The UI's sounds (clicks, the result's jingles, popups) play on the current scene's audio pool;
  // every built-in sound of the UI's groups is in the database.
  for (const SoundRecipe& recipe : BuiltInSoundRecipes()) {
    const std::string path = recipe.path;
    // The group is what stands before the first slash and the name is the rest: "General/Click"
    // would register "Click" in the group "General".
    const std::string group = path.substr(0, path.find('/'));
    if (group == "General" || group == "Example Alerts") UISound::Register(group, path.substr(group.size() + 1));
  }
  UISound::SetPlayHook(&AudioManager::PlayUISound);
  Physics::Get();
  eng->AddSystem(std::make_unique<TweenSystem>());
  ApplyGameTheme();
  RegisterCharacterPopups();
  TutorialComponentSteeringIntroduction::RegisterPopup();
  FocusNavigation::Get().SetActions({&GameActions::MenuUp(), &GameActions::MenuDown(), &GameActions::MenuLeft(),
                                     &GameActions::MenuRight(), &GameActions::MenuPress(), &GameActions::MenuBack()});
  StartVideo();
  managers = ManagerAssets::Load(contentDirectory);
  // The mode managers are added to a list that already holds the player's state, because the car
  // market is loaded with that list at hand.
  if (!managers || !AddModeManagers(*managers, contentDirectory, opts.tutorial)) return false;
  if (CarsManager* cars = managers->Find<CarsManager>())
    cars->carImageRendererTemplate = [cars] { return CreateCarImageRenderer(*cars); };
  RegisterRaceModes();
  services = OutsideServices::Desktop(dataDirectory, contentDirectory);
  // The context carries plain pointers to the managers and services, which this app owns, so both
  // must exist before the scenes are registered and stay alive while scenes use them.
  SceneContext context;
  context.managers = managers.get();
  context.services = services.get();
  context.dataDir = dataDirectory;
  context.appVersion = kGameVersion;
  context.hudPreview = opts.hudPreview;
  context.menuPreview = opts.menuPreview;
  context.applicationVersion = kGameVersion;
  context.scenery = opts.scenery;
  context.sceneryView = opts.sceneryView;
  context.slowMotion = opts.slowMotion;
  RegisterScenes(eng->scenes, context);
  // The handler only raises a flag. RunFrame opens the console before the next step, so no system
  // is added to the engine from inside a message.
  consoleRequests = Messages::OnMessage().Subscribe([this](const UIMessage& m) {
    if (m.kind == UIMessage::Kind::GameEvent && m.name == "ShowDebugOptions") consoleAsked = true;
  });
  // The gallery takes precedence over a named first scene, and without either the scene registered
  // at index 0 opens.
  const std::string first = opts.gallery ? "Gallery" : !opts.firstScene.empty() ? opts.firstScene : eng->scenes.NameOf(0);
  return eng->scenes.LoadSceneImmediate(first) != nullptr;
}

void GameApp::StartVideo() {
  if (!opts.headless) {
    window = Window::Create({opts.windowWidth, opts.windowHeight, opts.fullscreen});
    // A window that cannot be opened does not stop the boot: the run carries on as a headless one.
    if (!window) eng->headless = true;
  }
  const std::optional<RenderProfile> profile = RenderProfileNamed(opts.glProfile);
  if (!profile) Log::Warning("Unknown renderer profile \"" + opts.glProfile + "\"; choosing one for this GL");
  // The renderer is added even without a window and is told so by its first argument; hasGpu then
  // decides what is reported below.
  auto* renderer =
      eng->AddSystem(std::make_unique<Renderer>(window != nullptr, profile.value_or(RenderProfile::Automatic)));
  if (renderer->hasGpu())
    Log::Info("Renderer: " + renderer->glRenderer() + ", " + NameOf(renderer->profile()) + " profile" +
              (opts.glProfile == "auto" ? " (chosen for this GL)" : " (asked for)"));
  renderer->SetScreenSize({opts.windowWidth, opts.windowHeight});
  if (!renderer->hasGpu()) {
    StartFrameTimes("no GL");
  } else {
    const std::string name = ShortRendererName(renderer->glRenderer());
    StartFrameTimes(std::string(NameOf(renderer->profile())) + " profile" + (name.empty() ? "" : ", " + name));
  }
  // Everything from here on needs a real window, so a run without one ends its video setup here.
  if (!window) {
    if (!opts.screenshot.empty()) Log::Warning("No window: the screenshot " + opts.screenshot + " is not taken");
    return;
  }
  platform = eng->AddSystem(std::make_unique<PlatformSystem>(*window));
  // The picture is taken on the last frame of a limited run, such as frame 300 of 300, and on
  // frame 1 when no count is given, which is the single frame Run then plays.
  if (!opts.screenshot.empty()) platform->ScreenshotAt(opts.frames > 0 ? opts.frames : 1, opts.screenshot);
  // The UI lays out for the real window and hands its shapes to the renderer every frame.
  UISystem& ui = UISystem::Get();
  if (opts.drawUi) ui.SetOverlaySink([renderer](const DrawList& list) { renderer->SubmitOverlay(list); });
  // The hook covers later changes of size; the direct call after it supplies the size the window
  // starts with.
  platform->screenResized = [&ui](glm::ivec2 size) { ui.SetScreen(size); };
  ui.SetScreen(window->size());
  // In developer mode the console is created now but stays hidden unless it was asked for, so that
  // its key can open it later.
  if (DebugOptions::Enabled()) OpenConsole(opts.openConsole);
}

void GameApp::StartFrameTimes(const std::string& renderer) {
  // Verbose and developer runs get the overlay too, hidden unless the frame rate was asked for, so
  // that Shutdown can still log its summary.
  if (!opts.showFps && !opts.verbose && !DebugOptions::Enabled()) return;
  frameTimes = eng->AddSystem(std::make_unique<FrameTimeOverlay>(renderer));
  if (DebugOptions::Enabled()) frameTimes->toggleKey = Key::F3;
  frameTimes->SetShown(opts.showFps);
}

void GameApp::OpenConsole(bool visible) {
  if (!window || !platform) {
    Log::Info("The debug console needs a window; the debug options work without it");
    return;
  }
  // The console is created on the first call only; later calls just change whether it shows.
  if (!console) {
    console = eng->AddSystem(std::make_unique<DebugConsole>(window->handle(), window->glContext(), window->gles(),
                                                            DebugOptions::Current().Options()));
    console->keyOpens = DebugOptions::Enabled();
    platform->eventFilter = [c = console](const SDL_Event& e) { return c->HandleEvent(e); };
  }
  console->visible = visible;
  if (visible) Log::Info("Debug console opened");
}

// Returns false once the game should stop, either before the step, when a quit is already pending,
// or after it, when the step itself asked for one.
bool GameApp::RunFrame() {
  // Checking the quit flag as well means a signal is logged and acted on only while no quit is
  // pending.
  if (const int signal = QuitSignals::Received(); signal && !eng->quitRequestedFlag()) {
    Log::Warning(std::string("Quitting on ") + QuitSignals::Name(signal));
    eng->RequestQuit();
  }
  if (eng->quitRequestedFlag()) return false;
  // The clock and the scripted input move ahead of Step, so the frame about to run sees the new
  // time and the new taps.
  if (ManualClock* m = eng->manualClock()) m->Advance(opts.fixedFrameTime);
  if (!script.empty()) script.BeforeFrame(eng->time.frameCount);
  if (consoleAsked) {
    consoleAsked = false;
    OpenConsole(true);
  }
  eng->Step();
  return !eng->quitRequestedFlag();
}

// A negative frame count means no limit, except that a screenshot without a count plays one frame.
// The exit code is 0 when the shutdown reports the game as saved and 1 otherwise.
int GameApp::Run() {
  const int frames = opts.frames < 0 && !opts.screenshot.empty() ? 1 : opts.frames;
  for (int frame = 0; frames < 0 || frame < frames; ++frame)
    if (!RunFrame()) break;
  return Shutdown() ? 0 : 1;
}

bool GameApp::Shutdown() {
  // Later calls return the first call's result. The flag is set before the engine quits, so a call
  // made during the quit returns here too.
  if (shutDown || !eng) return savedAtQuit;
  shutDown = true;
  if (frameTimes) Log::Info("Frame times: " + frameTimes->Summary());
  eng->Quit();
  // The components saved their records on quit; this is the flush the platform does at exit.
  if (prefs && !prefs->Save()) {
    savedAtQuit = false;
    Log::Error("The game could not be saved as it quit; the files keep the last save that worked");
  }
  return savedAtQuit;
}

}  // namespace td

