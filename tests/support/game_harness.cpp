/*
 * Boots a headless GameApp from adjusted options and drives it frame by frame. The options are
 * kept, so Reboot can start a second game with the same ones.
 */
#include "tests/support/game_harness.h"

#include <cmath>
#include <stdexcept>

#include "game/menus/init.h"
#include "tests/support/source_content.h"

namespace td::test {

GameHarness::GameHarness(GameOptions options, Tutorial tutorial) : opts(std::move(options)) {
  opts.tutorial = tutorial == Tutorial::On;
  if (opts.dataDir.empty()) {
    temp = std::make_unique<TempDir>();
    opts.dataDir = temp->path();
  }
  dataDirectory = opts.dataDir;
  opts.headless = true;
  opts.manualClock = true;
  if (!opts.seed) opts.seed = 1;
  if (opts.contentDir.empty()) opts.contentDir = SourceContentDir();
  Start();
}

GameHarness::~GameHarness() { game.reset(); }

void GameHarness::Start() {
  game = std::make_unique<GameApp>(opts);
  if (!game->Boot()) throw std::runtime_error("the game did not boot");
}

void GameHarness::HoldAtStartup() {
  for (Init* init : FindObjectsOfType<Init>()) init->SetEnabled(false);
}

void GameHarness::StepFrames(int n) {
  for (int i = 0; i < n; ++i) game->RunFrame();
}

void GameHarness::StepSeconds(double seconds) {
  // Rounds up to whole frames; the 1e-6 keeps a rounding error from adding one. At 0.02 s a frame,
  // 0.1 s gives 5 frames and 0.11 s gives 6.
  const int n = static_cast<int>(std::ceil(seconds / opts.fixedFrameTime - 1e-6));
  StepFrames(n);
}

void GameHarness::Quit() { game->Shutdown(); }

void GameHarness::Reboot() {
  Quit();
  // Destroyed before Start, which would otherwise construct the new game while the old one still
  // existed.
  game.reset();
  Start();
}

}  // namespace td::test
