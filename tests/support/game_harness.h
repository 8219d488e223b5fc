#pragma once
// Boots the real game headless for play-through tests: a temporary data directory (unless one is
// given), the manual clock and a fixed frame time. Step frames or seconds, send focus, pause and
// quit, and reboot on the same data to see what was saved.
#include <memory>
#include <string>

#include "game/app/game_app.h"
#include "tests/support/temp_dir.h"

namespace td::test {

class GameHarness {
 public:
  // Without the tutorial unless asked: a new profile boots to the menus, as most tests want.
  enum class Tutorial { Off, On };
  explicit GameHarness(GameOptions options = {}, Tutorial tutorial = Tutorial::Off);
  ~GameHarness();

  GameApp& app() { return *game; }
  Engine& engine() { return game->engine(); }
  ManualClock& clock() { return *engine().manualClock(); }
  const std::string& dataDir() const { return dataDirectory; }

  // Keeps the game in the start-up scene: the start-up component stands down before it loads the
  // menus, so a test can build objects of its own there without the menus replacing them.
  void HoldAtStartup();

  void StepFrames(int n);
  // Frames of the fixed frame time until `seconds` of real time have passed.
  void StepSeconds(double seconds);
  void Focus(bool hasFocus) { engine().SendApplicationFocus(hasFocus); }
  void Pause(bool paused) { engine().SendApplicationPause(paused); }
  // Quits as the player would (everything saves), leaving the data directory in place.
  void Quit();
  // Quits and boots a new game on the same data directory.
  void Reboot();

 private:
  void Start();
  GameOptions opts;
  std::unique_ptr<TempDir> temp;
  std::string dataDirectory;
  std::unique_ptr<GameApp> game;
};

}  // namespace td::test
