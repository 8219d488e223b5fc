/*
 * Builds the race HUD in a scene of its own and checks the loading view found in it. The view
 * turns a race mode's name into a label and a background, and hides the drivers for the tutorial.
 * Its player panel shows one driver's details and a row of marks for earlier tournament races. The
 * tests read the resulting texts, sprites and active flags directly, without stepping any frames.
 */
#include "game/shell/loading_view.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/race/hud/race_hud_builder.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// The race's loading screen as the HUD builder makes it, in the real game.
struct LoadingScreen : ::testing::Test {
  GameHarness game;
  LoadingView* view = nullptr;
  LoadingScreen() {
    game.engine().scenes.SetActiveScene(game.engine().scenes.CreateScene("Loading"));
    BuildScope scope;
    view = BuildRaceHud().loadingView.get();
  }
};

TEST_F(LoadingScreen, EachRaceTypeHasItsBackgroundAndLabelAndOthersChangeNothing) {
  const struct {
    const char* mode;
    // A pointer to member lets the table name a background before any view is at hand; it is
    // resolved below with view->*.
    const Sprite LoadingView::*background;
  } cases[] = {{"BET RACE", &LoadingView::betRaceBackground},     {"CAREER", &LoadingView::careerBackground},
               {"TOURNAMENT", &LoadingView::tournamentBackground}, {"QUICK RACE", &LoadingView::careerBackground},
               {"TUTORIAL", &LoadingView::tournamentBackground}};
  for (const auto& c : cases) {
    view->SetView(c.mode);
    EXPECT_EQ(view->modeLabel->text, c.mode);
    EXPECT_EQ(view->backgroundImage->sprite, view->*c.background) << c.mode;
  }
  // An unknown mode keeps what was there before. The last case of the loop was TUTORIAL, so its
  // label and background must remain; reordering the table would change what is expected here.
  view->SetView("PVP RACE");
  EXPECT_EQ(view->modeLabel->text, "TUTORIAL");
  EXPECT_EQ(view->backgroundImage->sprite, view->tournamentBackground);
  // The three backgrounds are different pictures.
  EXPECT_FALSE(view->careerBackground == view->tournamentBackground);
  EXPECT_FALSE(view->careerBackground == view->betRaceBackground);
}

TEST_F(LoadingScreen, TheTutorialHidesTheDriversAndOtherRacesShowThem) {
  view->HideStuffForTutorial(true);
  for (auto& o : view->objectToDeactivateOnTutorial) EXPECT_FALSE(o->activeSelf()) << o->name;
  EXPECT_FALSE(view->playerPanel->gameObject()->activeSelf());
  // Checked through the hierarchy, as hiding a parent of the label would hide it too.
  EXPECT_TRUE(view->modeLabel->gameObject()->activeInHierarchy());
  view->HideStuffForTutorial(false);
  for (auto& o : view->objectToDeactivateOnTutorial) EXPECT_TRUE(o->activeSelf()) << o->name;
}

TEST_F(LoadingScreen, ADriverCardShowsNameCarScoreAndTheTournamentSoFar) {
  LoadingPlayerPanel* panel = view->playerPanel.get();
  panel->SetPlayer("You", "Vortex GT", 512);
  EXPECT_EQ(panel->nameLabel->text, "You");
  EXPECT_EQ(panel->carLabel->text, "Vortex GT");
  EXPECT_EQ(panel->carScore->text, "512");

  panel->HideIndicators();
  EXPECT_FALSE(panel->tournamentFrame->activeSelf());
  for (auto& i : panel->tournamentIndicators) EXPECT_FALSE(i->gameObject()->activeSelf());

  // The third race of a phase: the first two are known.
  panel->SetIndicator(0, true);
  panel->SetIndicator(1, false);
  // HideIndicators() switched the frame off; setting a mark brings it back.
  EXPECT_TRUE(panel->tournamentFrame->activeSelf());
  EXPECT_EQ(panel->tournamentIndicators[0]->sprite, panel->wonTournament);
  EXPECT_EQ(panel->tournamentIndicators[1]->sprite, panel->lostTournament);
  // A mark that has not been set stays hidden, so a race still to come shows neither a win nor a
  // loss.
  EXPECT_FALSE(panel->tournamentIndicators[2]->gameObject()->activeSelf());

  // An index past the marks is reported, not a crash.
  LogCapture log;
  Log::SetQuiet(true);
  // There are three marks, 0 to 2, so 3 is the first index past the end.
  panel->SetIndicator(3, true);
  Log::SetQuiet(false);
  EXPECT_EQ(log.Count(LogLevel::Warning, "tournament indicator 3"), 1);
}

}  // namespace
}  // namespace td::test
