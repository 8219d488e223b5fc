#pragma once
// The whole game as one object: boots the engine with its systems, registers the scenes, loads the
// start-up scene, runs frames and shuts down (saving as on quit). main() and the test harness both
// drive the game through it.
#include <memory>

#include "engine/core/engine.h"
#include "engine/services/outside_services.h"
#include "engine/storage/preference_store.h"
#include "game/data/manager_assets.h"
#include "game/app/game_options.h"
#include "game/app/scripted_input.h"

namespace td {
class DebugConsole;
class FrameTimeOverlay;
class PlatformSystem;
class Window;
}

namespace td {

class GameApp {
 public:
  explicit GameApp(GameOptions options);
  ~GameApp();

  // Registers scenes and systems and loads the start-up scene (build index 0).
  bool Boot();
  // One frame; false once the game asked to quit (or a quit signal came).
  bool RunFrame();
  // Runs until the frame limit, a quit request or a quit signal, then shuts down. Returns the exit
  // status: 0, or 1 when the last save failed.
  int Run();
  // Sends quit to every component (they save) and unloads everything. Safe to call twice. False
  // when the save at the end could not be written (the error line says why).
  bool Shutdown();

  Engine& engine() { return *eng; }
  const GameOptions& options() const { return opts; }
  const std::string& dataDir() const { return dataDirectory; }
  const std::string& contentDir() const { return contentDirectory; }
  // The persistent managers of this run (set up by Boot).
  ManagerAssets& managerAssets() { return *managers; }

 private:
  // The window, GL context and renderer (a renderer without GL when headless).
  void StartVideo();
  // The frame-time figures: collected when they can be seen (--show-fps, the development key) or
  // printed (--verbose); no system at all otherwise.
  void StartFrameTimes(const std::string& renderer);
  // The debug console over the game, made the first time it is wanted (a development run makes it
  // at boot); headless there is none.
  void OpenConsole(bool visible);
  GameOptions opts;
  std::string dataDirectory;
  std::string contentDirectory;
  // The saved state, opened at boot as PreferenceStore::Current(); declared before the engine so
  // that it outlives every component.
  std::unique_ptr<PreferenceStore> prefs;
  // Analytics, remote settings, attribution, notifications: made at boot, outliving every component.
  std::unique_ptr<OutsideServices> services;
  std::unique_ptr<Window> window;  // declared before the engine: the GL context outlives the renderer
  // Built at boot from the content; the start-up scene's registry hands them out.
  std::unique_ptr<ManagerAssets> managers;
  std::unique_ptr<Engine> eng;
  ScriptedInput script;
  PlatformSystem* platform = nullptr;
  DebugConsole* console = nullptr;
  FrameTimeOverlay* frameTimes = nullptr;
  // The settings popup's hidden entrance asks for the console with the message "ShowDebugOptions";
  // it opens between frames, since the engine's systems cannot change during one.
  Subscription consoleRequests;
  bool consoleAsked = false;
  bool shutDown = false;
  bool savedAtQuit = true;
};

}  // namespace td
