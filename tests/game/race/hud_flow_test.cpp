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
  EXPECT_TRUE(Shown(hud.tachometer.get()));
}

TEST_F(HudFlow, ANitroButtonTakenAwayWhenSpentStaysAwayThroughAPause) {
  BuildAndShowHud();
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
  game->StepSeconds(1);
  EXPECT_EQ(edges->borderColor.a, 0);
}

TEST_F(HudFlow, AFingerThatSlidesOffThePedalStillLetsGoOfTheGas) {
  BuildAndShowHud();
  std::vector<bool> gas;
  Subscription s = GasPedal::IsPressed.Subscribe([&](bool p) { gas.push_back(p); });
  EXPECT_TRUE(ui::DragNode(hud.gasPedal->gameObject(), {-600, 300}));
  EXPECT_EQ(gas, (std::vector<bool>{true, false}));
}

struct TutorialHud : HudFixture {
  TutorialHud() : HudFixture("TUTORIAL") {}
};

TEST_F(TutorialHud, TheTutorialRaceHasNoNitroButtonNorGauge) {
  BuildAndShowHud();
  EXPECT_FALSE(hud.nitroPedal->gameObject()->activeSelf());
  EXPECT_FALSE(hud.nitroBar->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(hud.gasPedal.get()));
}

}  // namespace
}  // namespace td::test
