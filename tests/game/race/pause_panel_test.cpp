/*
 * Exercises the pause panel against the real energy and settings managers of a headless game. A
 * table of race types and energy levels fixes when a restart is offered and which reason is
 * prepared. The other tests pause with the time scale at zero, then tap the panel's buttons and
 * compare the stored settings, the audio mixer, the haptics and the icons. Energy has to be set
 * before the HUD is built and shown, as the panel's state is read after that.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/feedback/haptics.h"
#include "engine/ui/ui_tap.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_settings_manager.h"
#include "tests/game/race/hud_fixture.h"

namespace td::test {
namespace {

constexpr const char* kRestart = "RaceHUD/PausePanel/Panel/RestartButton";

// The bubble text is expected even where a restart is available: it is filled in but stays
// invisible.
struct RestartCase {
  const char* raceType;
  int energy;
  bool available;
  const char* bubble;
};

class PauseRestart : public HudFixture, public ::testing::WithParamInterface<RestartCase> {
 public:
  PauseRestart() : HudFixture(GetParam().raceType) {
    // The base constructor has booted the game by now, so the manager can be reached, and the HUD
    // is not built until the test body runs.
    Managers::GetManager<EnergyManager>()->Data().energy = GetParam().energy;
  }
};

TEST_P(PauseRestart, TheRestartButtonSaysWhetherAndWhyNot) {
  BuildAndShowHud();
  PausePanel* panel = hud.pausePanel.get();
  EXPECT_EQ(panel->restartAvailable, GetParam().available);
  EXPECT_EQ(panel->restartBubbleText->text, GetParam().bubble);
  EXPECT_EQ(panel->restartButtonImage->sprite, panel->restartButtonSprites[GetParam().available ? 0 : 1]);
  EXPECT_EQ(panel->restartBubbleCanvasGroup->alpha, 0);
}

// The race type outranks energy: with 5 energy a tournament still gives the mode as its reason.
// For the modes that allow a restart, one energy is already enough.
INSTANTIATE_TEST_SUITE_P(RaceTypesAndEnergy, PauseRestart,
                         ::testing::Values(RestartCase{"TOURNAMENT", 5, false, "NOT AVAILABLE IN THIS MODE"},
                                           RestartCase{"BET RACE", 5, false, "NOT AVAILABLE IN THIS MODE"},
                                           RestartCase{"TUTORIAL", 5, false, "NOT AVAILABLE IN THIS MODE"},
                                           RestartCase{"CAREER", 0, false, "NOT ENOUGH ENERGY"},
                                           RestartCase{"QUICK RACE", 0, false, "NOT ENOUGH ENERGY"},
                                           RestartCase{"CAREER", 1, true, "NOT ENOUGH ENERGY"},
                                           RestartCase{"QUICK RACE", 3, true, "NOT ENOUGH ENERGY"}));

// The managers are fetched in member initialisers, which run after the base class has booted the
// game.
struct PausePanelHud : HudFixture {
  EnergyManager* energy = Managers::GetManager<EnergyManager>();
  PlayerSettingsManager* settings = Managers::GetManager<PlayerSettingsManager>();
  int restarts = 0;
  Subscription restart = RaceManager::RestartRequested.Subscribe([this] { ++restarts; });

  void Pause() {
    BuildAndShowHud();
    Messages::SendGameEvent("Pause");
    // The message alone does not stop the clock here, so the scale is set by hand; the half second
    // stepped next must still bring the panel in.
    Time::SetTimeScale(0);
    game->StepSeconds(0.5);
  }
  // The time scale is global, so leaving it at zero would freeze the tests that follow.
  ~PausePanelHud() override { Time::SetTimeScale(1); }
};

TEST_F(PausePanelHud, AnAvailableRestartSpendsOneEnergyAndRestartsTheRace) {
  energy->Data().energy = 4;
  Pause();
  EXPECT_TRUE(ui::Tap(kRestart));
  EXPECT_EQ(energy->Data().energy, 3);
  EXPECT_EQ(restarts, 1);
  game->StepSeconds(0.5);
  EXPECT_FALSE(Shown(hud.pausePanel.get()));
}

// The bubble is full 0.25 s after the tap, still full at 1.75 s and gone at 2.75 s. The second tap
// of the later pair comes at 2.2 s, and the bubble must again be full 1.75 s after that; without a
// fresh start it would have vanished long before.
TEST_F(PausePanelHud, TheBubbleFadesInAndOutOnRealTimeWhileTheGameIsPaused) {
  energy->Data().energy = 0;
  Pause();
  CanvasGroup* bubble = hud.pausePanel->restartBubbleCanvasGroup.get();

  EXPECT_TRUE(ui::Tap(kRestart));
  game->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
  game->StepSeconds(1.5);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
  game->StepSeconds(1.0);
  EXPECT_FLOAT_EQ(bubble->alpha, 0);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(energy->Data().energy, 0);

  // A tap while it is on its way out brings it back for the full time.
  ui::Tap(kRestart);
  game->StepSeconds(2.2);
  ui::Tap(kRestart);
  game->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
  game->StepSeconds(1.5);
  EXPECT_FLOAT_EQ(bubble->alpha, 1);
}

TEST_F(PausePanelHud, SoundOffSilencesEffectsAtOnceAndLeavesTheMusicAlone) {
  Pause();
  AudioMixer& mixer = AudioSystem::Get()->mixer();
  PausePanel* panel = hud.pausePanel.get();
  // Both start at 1, a value neither check expects, so a volume that could not be read fails the
  // test.
  float sfx = 1, music = 1;

  EXPECT_TRUE(ui::Tap("RaceHUD/PausePanel/Panel/SoundButton"));
  // Read straight after the tap with no frame stepped, which is what makes the change immediate.
  // The volumes are in decibels: -80 is silence and 0 leaves the level as it is.
  mixer.GetFloat("SFXVolume", sfx);
  mixer.GetFloat("MusicVolume", music);
  EXPECT_EQ(sfx, -80);
  EXPECT_EQ(music, 0);
  EXPECT_FALSE(settings->Data().soundEnabled);
  EXPECT_TRUE(settings->Data().musicEnabled);
  EXPECT_EQ(panel->soundIcon->sprite, panel->soundOff);

  ui::Tap("RaceHUD/PausePanel/Panel/SoundButton");
  mixer.GetFloat("SFXVolume", sfx);
  EXPECT_EQ(sfx, 0);
  EXPECT_EQ(panel->soundIcon->sprite, panel->soundOn);
}

TEST_F(PausePanelHud, VibrationOffStopsTheBuzzesAndLeavesTheSoundAlone) {
  Pause();
  PausePanel* panel = hud.pausePanel.get();
  ui::Tap("RaceHUD/PausePanel/Panel/VibrationButton");
  EXPECT_FALSE(settings->Data().vibrationsEnabled);
  EXPECT_FALSE(Haptics::Get().enabled());
  EXPECT_EQ(panel->vibrationsIcon->sprite, panel->vibrationsOff);
  float sfx = 1;
  AudioSystem::Get()->mixer().GetFloat("SFXVolume", sfx);
  EXPECT_EQ(sfx, 0);
}

TEST_F(PausePanelHud, ShowingThePanelAppliesSettingsChangedElsewhere) {
  Pause();
  Messages::SendGameEvent("Unpause");
  game->StepSeconds(0.5);
  // Written straight into the data while the panel is hidden, so the mixer can only learn of it
  // when the panel is shown again.
  settings->Data().musicEnabled = false;
  Messages::SendGameEvent("Pause");
  game->StepSeconds(0.5);
  float music = 0;
  AudioSystem::Get()->mixer().GetFloat("MusicVolume", music);
  EXPECT_EQ(music, -80);
}

}  // namespace
}  // namespace td::test
