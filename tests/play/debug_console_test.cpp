// The debug console's entrance as a player finds it in the real game with a window: the hidden
// taps on the settings popup open the console over the menus, in a run without the development
// switch, so no key would have opened it. (A wrong tap starting the sequence over is played
// headless in menus_test.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/menus/settings_view.h"
#include "tests/support/display.h"
#include "tests/support/game_process.h"

namespace td::test {
namespace {

std::vector<std::string> EntranceRun(const std::string& dataDir, const std::vector<SettingsView::DebugTap>& taps) {
  const std::string rows = "PopupCanvas/Settings/Container/Panel/";
  std::vector<std::string> args = {"--data-dir", dataDir, "--no-tutorial", "--verbose", "--fixed-clock", "--frames", "100",
                                   "--tap", "MenuCanvas/Safe/TopBar/Bar/SettingsButton@40"};
  int frame = 70;
  for (SettingsView::DebugTap tap : taps) {
    args.push_back("--tap");
    args.push_back(rows + (tap == SettingsView::DebugTap::Sound ? "Sound/Icon" : "Vibration/Icon") + "@" +
                   std::to_string(frame));
    frame += 4;
  }
  return args;
}

TEST(DebugConsole, TheSettingsEntranceOpensItOverTheMenus) {
  if (!std::getenv("DISPLAY")) TD_NO_DISPLAY();
  TempDir dir;
  GameProcess game(EntranceRun(dir.path(), {SettingsView::kDebugSequence.begin(), SettingsView::kDebugSequence.end()}));
  ASSERT_TRUE(game.Wait());
  EXPECT_EQ(game.status(), 0) << game.Errors();
  EXPECT_NE(game.Errors().find("Debug console opened"), std::string::npos) << game.Errors();
}

}  // namespace
}  // namespace td::test
