// The frame-time overlay as a developer uses it: `--show-fps` puts the last five seconds' p50 and
// p99 in the top-right corner over the race and the menus alike, F3 shows and hides it in a
// development run, and `--verbose` prints the same figures on quit. Played headless on the manual
// clock, whose frames last exactly as long as the test says; the real binary shows the renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/frame_time_overlay.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"
#include "tests/support/display.h"
#include "tests/support/game_process.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

const char* kLabel = "FrameTimeCanvas/Safe/FrameTimes/Text";

// The overlay's text while it is up, or what stands in its place.
std::string OverlayText() {
  GameObject* node = ui::FindNode(kLabel);
  if (!node || !node->activeInHierarchy()) return "<no overlay>";
  return node->GetComponent<Label>()->text;
}

// The screen as the UI would hand it to the renderer: the overlay's text is the last thing drawn,
// in the window's top-right corner.
void ExpectDrawnOnTop() {
  DrawList list;
  UISystem::Get().BuildDrawList(list);
  ASSERT_FALSE(list.commands.empty());
  const DrawCommand& last = list.commands.back();
  EXPECT_EQ(last.type, DrawCommand::Type::Image);
  const glm::vec2 at{last.transform[2][0], last.transform[2][1]};
  EXPECT_GT(at.x, 0.6f * list.windowSize.x);
  EXPECT_LT(at.y, 0.25f * list.windowSize.y);
}

void PressKey(GameHarness& game, Key key) {
  Input::Get().PressKey(key);
  game.StepFrames(1);
  Input::Get().ReleaseKey(key);
  game.StepFrames(1);
}

TEST(FrameTimeOverlay, ShowsTheLastFiveSecondsOverTheRaceAndTheMenus) {
  GameOptions options = WithDevelopmentKeys();
  options.showFps = true;
  RaceHarness h({}, {}, options);
  ASSERT_TRUE(h.ToGrid());
  h.game().StepSeconds(0.6);
  EXPECT_EQ(OverlayText(), "p50 16.7 ms   p99 16.7 ms\nno GL");
  ExpectDrawnOnTop();

  // Four frames of a quarter of a second more: p99 shows them, p50 does not.
  for (int i = 0; i < 4; ++i) {
    h.game().clock().Advance(0.25);
    h.game().StepFrames(1);
  }
  h.game().StepSeconds(0.6);
  EXPECT_EQ(OverlayText(), "p50 16.7 ms   p99 266.7 ms\nno GL");

  Input::Get().PressKey(Key::W);
  h.game().StepFrames(1);
  Input::Get().ReleaseKey(Key::W);
  ASSERT_TRUE(h.ToMenus());
  EXPECT_EQ(OverlayText().substr(0, 11), "p50 16.7 ms") << "the same overlay over the menus";
  ExpectDrawnOnTop();
  // Five seconds on, the slow frames have left the window.
  h.game().StepSeconds(5.5);
  EXPECT_EQ(OverlayText(), "p50 16.7 ms   p99 16.7 ms\nno GL");
}

TEST(FrameTimeOverlay, F3ShowsAndHidesItInADevelopmentRunOnly) {
  {
    GameOptions dev;
    dev.dev = true;
    dev.fixedFrameTime = 1.0f / 20;
    GameHarness game(dev);
    game.StepSeconds(1);
    EXPECT_EQ(OverlayText(), "<no overlay>") << "hidden until asked for";
    PressKey(game, Key::F3);
    EXPECT_EQ(OverlayText(), "p50 50.0 ms   p99 50.0 ms\nno GL") << "the figures were collected while it was hidden";
    PressKey(game, Key::F3);
    EXPECT_EQ(OverlayText(), "<no overlay>");
    PressKey(game, Key::F3);
    EXPECT_EQ(OverlayText().substr(0, 11), "p50 50.0 ms");
  }

  GameHarness player;
  player.StepSeconds(1);
  PressKey(player, Key::F3);
  EXPECT_EQ(OverlayText(), "<no overlay>");
  EXPECT_EQ(player.engine().GetSystem<FrameTimeOverlay>(), nullptr) << "nothing is collected for nobody";
}

TEST(FrameTimeOverlay, VerbosePrintsTheFiguresOnceOnQuit) {
  GameOptions options;
  options.verbose = true;
  GameHarness game(options);
  game.StepSeconds(2);
  for (int i = 0; i < 2; ++i) {
    game.clock().Advance(0.5);
    game.StepFrames(1);
  }
  EXPECT_EQ(OverlayText(), "<no overlay>") << "printed, not shown";
  LogCapture log;
  game.Quit();
  game.Quit();
  EXPECT_EQ(log.Count(LogLevel::Info, "Frame times: "), 1);
  // 119 frames of 1/60 s after the first, and two of 0.5167 s: more than the slowest 1 %.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Frame times: p50 16.7 ms, p99 516.7 ms over the last 5 s (121 frames); no GL"))
      << (log.Lines().empty() ? "" : log.Lines().front().text);
}

// The real binary in a window names the profile and the GL it draws with.
TEST(FrameTimeOverlay, AWindowedRunNamesTheRenderer) {
  if (!std::getenv("DISPLAY")) TD_NO_DISPLAY();
  TempDir dir;
  GameProcess game({"--data-dir", dir.path(), "--no-tutorial", "--show-fps", "--verbose", "--frames", "40"});
  ASSERT_TRUE(game.Wait());
  EXPECT_EQ(game.status(), 0) << game.Errors();
  const std::string errors = game.Errors();
  const size_t line = errors.find("Frame times: p50 ");
  ASSERT_NE(line, std::string::npos) << errors;
  const std::string figures = errors.substr(line, errors.find('\n', line) - line);
  EXPECT_NE(figures.find(" ms, p99 "), std::string::npos) << figures;
  EXPECT_NE(figures.find("(39 frames); "), std::string::npos) << figures;
  EXPECT_NE(figures.find(" profile"), std::string::npos) << figures;
}

}  // namespace
}  // namespace td::test
