// The race's text costs its fonts once per process: a race, its pause panel and a second race after
// the panel's restart read each font file once and open each size once, through the text
// renderer every label, the HUD art and the scenery signs use. The screen is drawn the way the UI
// hands it to the renderer, so every visible label is rasterised as on a real screen.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/race/game_manager.h"
#include "game/race/hud/pause_panel.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

void DrawScreen() {
  DrawList list;
  UISystem::Get().BuildDrawList(list);
  ASSERT_FALSE(list.commands.empty());
}

TEST(RaceFonts, TwoRaceScenesOpenEachFontFileAndSizeOnce) {
  RaceHarness h;
  Managers::FindManager<EnergyManager>()->Data().energy = 3;
  ASSERT_TRUE(h.ToGo());
  h.game().StepFrames(1);
  DrawScreen();
  const TextRenderer::Opens firstRace = TextRenderer::Get().opens();
  EXPECT_EQ(firstRace.filesRead, 2) << "the regular and the bold face, each read once";
  EXPECT_GT(firstRace.sizesOpened, firstRace.filesRead) << "the race's text comes in several sizes";

  Input::Get().PressKey(Key::Escape);
  h.game().StepFrames(1);
  Input::Get().ReleaseKey(Key::Escape);
  h.game().StepSeconds(0.5);
  DrawScreen();
  PausePanel* panel = FindObjectOfType<PausePanel>();
  ASSERT_TRUE(panel && panel->restartAvailable);
  const TextRenderer::Opens paused = TextRenderer::Get().opens();

  Ref<GameManager> first = &h.race();
  ASSERT_TRUE(ui::ClickNode(panel->restartButtonImage->gameObject()));
  ASSERT_TRUE(h.StepUntil([&] { return !first && h.inRace(); }, 30)) << "the race scene loads again";
  ASSERT_TRUE(h.ToGo());
  h.game().StepFrames(1);
  DrawScreen();
  const TextRenderer::Opens secondRace = TextRenderer::Get().opens();
  EXPECT_EQ(secondRace.filesRead, 2) << "no font file read again";
  EXPECT_EQ(secondRace.sizesOpened, paused.sizesOpened) << "the second race scene opened no font";
}

}  // namespace
}  // namespace td::test
