#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/ui/ui_tap.h"
#include "tests/game/race/hud_fixture.h"

namespace td::test {
namespace {

struct RestartCase {
  const char* raceType;
  bool available;
  const char* bubble;
};

class PauseRestart : public HudFixture, public ::testing::WithParamInterface<RestartCase> {
 public:
  PauseRestart() : HudFixture(GetParam().raceType) {}
};

// No energy is spent in these races (a fresh player's count), so even the modes that allow a
// restart refuse it and say why.
TEST_P(PauseRestart, TheRestartButtonSaysWhetherAndWhyNot) {
  BuildAndShowHud();
  PausePanel* panel = hud.pausePanel;
  EXPECT_EQ(panel->restartAvailable, GetParam().available);
  EXPECT_EQ(panel->restartBubbleText->text, GetParam().bubble);
  EXPECT_EQ(panel->restartButtonImage->sprite, panel->restartButtonSprites[GetParam().available ? 0 : 1]);
  EXPECT_EQ(panel->restartBubbleCanvasGroup->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(RaceTypes, PauseRestart,
                         ::testing::Values(RestartCase{"TOURNAMENT", false, "NOT AVAILABLE IN THIS MODE"},
                                           RestartCase{"BET RACE", false, "NOT AVAILABLE IN THIS MODE"},
                                           RestartCase{"TUTORIAL", false, "NOT AVAILABLE IN THIS MODE"},
                                           RestartCase{"CAREER", false, "NOT ENOUGH ENERGY"},
                                           RestartCase{"QUICK RACE", false, "NOT ENOUGH ENERGY"}));

using PausePanelHud = HudFixture;

TEST_F(PausePanelHud, TheBubbleFadesInAndOutOnRealTimeWhileTheGameIsPaused) {
  BuildAndShowHud();
  Messages::SendGameEvent("Pause");
  Time::SetTimeScale(0);
  game->StepSeconds(0.5);
  CanvasGroup* bubble = hud.pausePanel->restartBubbleCanvasGroup.get();
  int restarts = 0;
  Subscription s = RaceManager::RestartRequested.Subscribe([&] { ++restarts; });

  EXPECT_TRUE(ui::Tap("RaceHUD/PausePanel/Panel/RestartButton"));
  game->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
  game->StepSeconds(1.5);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
  game->StepSeconds(1.0);
  EXPECT_FLOAT_EQ(bubble->alpha, 0);
  EXPECT_EQ(restarts, 0);

  // A second tap while it is fading starts the show over.
  ui::Tap("RaceHUD/PausePanel/Panel/RestartButton");
  game->StepSeconds(2.2);
  ui::Tap("RaceHUD/PausePanel/Panel/RestartButton");
  game->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
  Time::SetTimeScale(1);
}

TEST_F(PausePanelHud, SoundOffSilencesEffectsAtOnceAndLeavesTheMusicAlone) {
  BuildAndShowHud();
  Messages::SendGameEvent("Pause");
  game->StepSeconds(0.5);
  AudioMixer& mixer = AudioSystem::Get()->mixer();
  PausePanel* panel = hud.pausePanel;
  float sfx = 1, music = 1;

  EXPECT_TRUE(ui::Tap("RaceHUD/PausePanel/Panel/SoundButton"));
  mixer.GetFloat("SFXVolume", sfx);
  mixer.GetFloat("MusicVolume", music);
  EXPECT_EQ(sfx, -80);
  EXPECT_EQ(music, 0);
  EXPECT_EQ(panel->soundIcon->sprite, panel->soundOff);
  EXPECT_EQ(panel->vibrationsIcon->sprite, panel->vibrationsOn);

  ui::Tap("RaceHUD/PausePanel/Panel/SoundButton");
  mixer.GetFloat("SFXVolume", sfx);
  EXPECT_EQ(sfx, 0);
  EXPECT_EQ(panel->soundIcon->sprite, panel->soundOn);

  ui::Tap("RaceHUD/PausePanel/Panel/VibrationButton");
  EXPECT_EQ(panel->vibrationsIcon->sprite, panel->vibrationsOff);
  mixer.GetFloat("SFXVolume", sfx);
  EXPECT_EQ(sfx, 0);
  ui::Tap("RaceHUD/PausePanel/Panel/VibrationButton");
}

}  // namespace
}  // namespace td::test
