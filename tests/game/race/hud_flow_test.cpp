/*
 * Drives the race HUD by the same game messages the race sends and checks which views are on
 * screen after each one. Time passes only when a test steps the game, so a message is followed by
 * enough frames for its transitions to end before visibility is read. Taps and drags go through
 * the UI tree, which lets the tests also check what covers the pedals. A variant of the fixture
 * builds the HUD for the tutorial race.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_tap.h"
#include "tests/game/race/hud_fixture.h"

namespace td::test {
namespace {

using HudFlow = HudFixture;

TEST_F(HudFlow, TheRaceMessagesMoveTheScreenFromLoadingToRacePauseAndFinish) {
  BuildHud();
  game->StepFrames(2);
  UIView* loading = hud.loadingView->GetComponent<UIView>();
  EXPECT_TRUE(loading->IsVisible());
  EXPECT_FALSE(Shown(hud.tachometer.get()));
  // The loading screen covers the pedals: a tap lands on it.
  EXPECT_FALSE(ui::Tap("RaceHUD/SafeArea/Widgets/GasPedal"));

  Messages::SendGameEvent("ShowHUD");
  game->StepSeconds(1);
  EXPECT_TRUE(loading->IsHidden());
  for (Component* c : std::initializer_list<Component*>{hud.tachometer.get(), hud.nitroBar.get(), hud.nitroPedal.get(),
                                                        hud.gasPedal.get(), hud.pauseButton.get()})
    EXPECT_TRUE(Shown(c)) << c->gameObject()->name;
  EXPECT_FALSE(Shown(hud.pausePanel.get()));

  Messages::SendGameEvent("Pause");
  game->StepSeconds(0.5);
  EXPECT_TRUE(Shown(hud.pausePanel.get()));
  // The panel's dim keeps the pedals from being pressed under it.
  EXPECT_FALSE(ui::Tap("RaceHUD/SafeArea/Widgets/GasPedal"));
  Messages::SendGameEvent("Unpause");
  game->StepSeconds(0.5);
  EXPECT_FALSE(Shown(hud.pausePanel.get()));
  EXPECT_TRUE(Shown(hud.gasPedal.get()));

  Messages::SendGameEvent("Finish");
  game->StepSeconds(1);
  EXPECT_TRUE(Shown(hud.resultView.get()));
  EXPECT_FALSE(Shown(hud.gasPedal.get()));
  EXPECT_FALSE(Shown(hud.nitroPedal.get()));
  EXPECT_FALSE(Shown(hud.pauseButton.get()));
  // Finishing takes away the controls but leaves the tachometer beside the result.
  EXPECT_TRUE(Shown(hud.tachometer.get()));
}

// The HUD is never seen through a half-faded loading screen: the screen keeps covering the whole
// canvas while any widget is still coming in, then lifts away.
TEST_F(HudFlow, TheLoadingScreenStaysOpaqueAndInPlaceUntilTheHudHasComeIn) {
  BuildHud();
  game->StepFrames(2);
  UIView* loading = hud.loadingView->GetComponent<UIView>();
  const std::vector<UIView*> widgets = {
      hud.tachometer->GetComponent<UIView>(), hud.gasPedal->GetComponent<UIView>(),
      hud.nitroBar->GetComponent<UIView>(), hud.pauseButton->GetComponent<UIView>()};
  Messages::SendGameEvent("ShowHUD");
  int comingIn = 0;
  // Stops as soon as the loading screen is hidden, and after 120 frames at the latest. Frames in
  // which no widget is coming in are skipped, because the screen may fade then; the count of the
  // others guards against a loop that checked nothing.
  for (int frame = 0; frame < 120 && !loading->IsHidden(); ++frame) {
    game->StepFrames(1);
    bool anyShowing = false;
    for (UIView* w : widgets) anyShowing = anyShowing || w->IsShowing();
    if (!anyShowing) continue;
    ++comingIn;
    ASSERT_EQ(loading->TransitionAlpha(), 1.0f) << "frame " << frame;
    // An identity matrix means that the screen is neither shifted nor scaled, so it still covers
    // the full canvas.
    ASSERT_EQ(loading->TransitionMatrix({1920, 1080}), glm::mat3(1.0f)) << "frame " << frame;
  }
  EXPECT_GT(comingIn, 10) << "the widgets came in at once: nothing was checked";
  EXPECT_TRUE(loading->IsHidden());
  for (UIView* w : widgets) EXPECT_TRUE(w->IsVisible()) << w->viewName;
}

TEST_F(HudFlow, ANitroButtonTakenAwayWhenSpentStaysAwayThroughAPause) {
  BuildAndShowHud();
  // Hidden directly, as if the nitro had been spent. Unpausing brings the other controls back and
  // must leave this one out.
  hud.nitroPedal->Hide();
  game->StepSeconds(0.5);
  Messages::SendGameEvent("Pause");
  game->StepSeconds(0.5);
  Messages::SendGameEvent("Unpause");
  game->StepSeconds(0.5);
  EXPECT_FALSE(Shown(hud.nitroPedal.get()));
}

TEST_F(HudFlow, TheNitroGlowEndsWhenTheSpentNitroTakesTheButtonAway) {
  BuildAndShowHud();
  Shape* edges = ui::FindNode("RaceHUD/SafeArea/Widgets/Effects/BlueEdges")->GetComponent<Shape>();
  hud.startNitroFeedback->Play();
  game->StepSeconds(0.3);
  EXPECT_GT(edges->borderColor.a, 0.2f);
  // The car hides the button when the nitro runs out, without stopping the feedback.
  hud.nitroPedal->Hide();
  game->StepSeconds(0.5);
  EXPECT_EQ(edges->borderColor.a, 0);
  // A further second shows that the glow has really stopped and does not light up again with a
  // later pulse.
  game->StepSeconds(1);
  EXPECT_EQ(edges->borderColor.a, 0);
}

// The drag starts on the pedal and ends well away from it. The exact list demands one press and
// one release, so a lost release, which would leave the gas on, fails, and so does a repeated one.
TEST_F(HudFlow, AFingerThatSlidesOffThePedalStillLetsGoOfTheGas) {
  BuildAndShowHud();
  std::vector<bool> gas;
  Subscription s = GasPedal::IsPressed.Subscribe([&](bool p) { gas.push_back(p); });
  EXPECT_TRUE(ui::DragNode(hud.gasPedal->gameObject(), {-600, 300}));
  EXPECT_EQ(gas, (std::vector<bool>{true, false}));
}

// The race type goes through the base constructor so that it is in place before the HUD is built.
struct TutorialHud : HudFixture {
  TutorialHud() : HudFixture("TUTORIAL") {}
};

TEST_F(TutorialHud, TheTutorialRaceHasNoNitroButtonNorGauge) {
  BuildAndShowHud();
  // Checks the objects' own active flag, not the view's visibility: they are switched off
  // altogether, so showing the HUD does not bring them in.
  EXPECT_FALSE(hud.nitroPedal->gameObject()->activeSelf());
  EXPECT_FALSE(hud.nitroBar->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(hud.gasPedal.get()));
}

}  // namespace
}  // namespace td::test
