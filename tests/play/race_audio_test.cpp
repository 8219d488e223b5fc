// What a player hears: one real race rendered headless through the game's race scene, audio manager
// and UI sounds on the offline output (the same render as tools/render_race_audio), measured.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/sound_bank.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/app/commands/race_audio_render.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/sound/built_in_sounds.h"
#include "tests/engine/audio/signal.h"
#include "game/race/race_manager.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;

size_t At(double seconds) { return size_t(seconds * kRate); }

std::vector<float> ClipSamples(const std::string& path, double seconds) {
  auto clip = SoundBank::Find(path);
  std::vector<float> out;
  for (size_t i = 0; i < std::min(clip->data().size(), size_t(seconds * kRate) * size_t(clip->channels()));
       i += size_t(clip->channels()))
    out.push_back(float(clip->data()[i]) / 32767.0f);
  return out;
}

class RaceAudio : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RaceAudioOptions options;
    if (const char* src = std::getenv("TD_SOURCE_DIR")) options.contentDir = std::string(src) + "/content";
    std::string error;
    render = RenderRaceAudio(options, error);
    ASSERT_FALSE(render.samples.empty()) << error;
    left = Channel(render.samples, 2, 0);
    right = Channel(render.samples, 2, 1);
    mid.resize(left.size());
    for (size_t i = 0; i < left.size(); ++i) mid[i] = 0.5f * (left[i] + right[i]);
  }
  static inline RaceAudioRender render;
  static inline std::vector<float> left, right, mid;
};

TEST_F(RaceAudio, SomethingIsHeardFromTheCountdownThroughTheResultToTheMenuMusic) {
  ASSERT_GT(render.go, render.raceScene);
  ASSERT_GT(render.finish, render.go);
  ASSERT_GT(render.result, render.finish);
  ASSERT_GT(render.menus, render.result);
  // Short-term level (400 ms) everywhere from the race scene's countdown to the end in the menus.
  for (double t = render.raceScene; t + 0.4 < double(mid.size()) / kRate; t += 0.2)
    ASSERT_GT(20 * std::log10(Rms(mid, At(t), At(t + 0.4))), -50) << "silent at " << t << " s";
}

TEST_F(RaceAudio, TheResultsJingleSoundsAfterTheFinishAndTheMenuMusicInTheMenus) {
  RegisterBuiltInSounds();
  const std::string jingle = render.outcome.isLocalPlayerWinner ? "General/win" : "General/lose";
  const Match heard = FindSound(mid, At(render.finish), At(render.result + 1), ClipSamples(jingle, 1.0));
  const std::string other = render.outcome.isLocalPlayerWinner ? "General/lose" : "General/win";
  const Match wrong = FindSound(mid, At(render.finish), At(render.result + 1), ClipSamples(other, 1.0));
  // Under the cheer and the idling engines: clearly there, where the other jingle is not.
  EXPECT_GT(heard.strength, 0.25) << jingle;
  EXPECT_GT(heard.strength, 3 * wrong.strength) << jingle;
  EXPECT_LT(double(heard.at) / kRate - render.finish, 1.5) << jingle;

  const Match music = FindSound(left, At(render.menus), At(render.menus + 1), ClipSamples(kMenuMusic, 2.0));
  EXPECT_GT(music.strength, 0.8);
}

TEST_F(RaceAudio, EveryGearClackCutsThroughTheEngineInItsBand) {
  ASSERT_GE(render.shifts.size(), 4u);
  const auto band = BandLimited(mid, kRate, 1000, 4000);
  for (double shift : render.shifts) {
    const float clack = Rms(band, At(shift), At(shift + 0.025));
    const float engine = Rms(band, At(shift - 0.15), At(shift - 0.025));
    EXPECT_GT(20 * std::log10(clack / engine), 6) << "shift at " << shift << " s";
  }
}

TEST_F(RaceAudio, TheEngineCarriesOnASmallSpeakerWithItsFiringsStandingOut) {
  // From the launch to the finish, the player's engine leads the mix.
  const size_t from = At(render.go + 0.5), count = At(render.finish) - from;
  EXPECT_LE(HighPassLossDb(mid, from, count, kRate), 6.0);
  EXPECT_GE(CrestDb(mid, from, from + count), 8.0);
}

TEST_F(RaceAudio, TheMixNeverClipsCarriesNoDcAndClicksOnlyWhereAHitIsMeant) {
  for (const auto* channel : {&left, &right}) {
    EXPECT_LE(Peak(*channel), 0.99f);
    EXPECT_LT(std::fabs(Mean(*channel)), 0.005);
    // The designed hits: the gear's clack (its two strikes within 50 ms of each shift).
    size_t from = 0;
    for (double shift : render.shifts) {
      EXPECT_LE(MaxJump(*channel, from, At(shift)), 0.3f) << "before the shift at " << shift << " s";
      from = At(shift + 0.05);
    }
    EXPECT_LE(MaxJump(*channel, from), 0.3f);
  }
}

TEST(RaceSounds, TheRivalsEngineIsHeardFromItsLaneAndTheTurboFromTheUpgrade) {
  struct Case {
    RaceData::EnviroSide side;
    bool rivalOnTheLeft;  // the regular side puts the rival's lane on the player's left
  };
  for (const Case& c : {Case{RaceData::EnviroSide::Regular, true}, Case{RaceData::EnviroSide::Inverted, false}}) {
    RaceSetup setup;
    setup.side = c.side;
    setup.levels = {{"Turbo", 4}};
    RaceHarness h(setup);
    ASSERT_TRUE(h.ToGrid());
    const EngineSound* rival = h.race().opponentController->engineSound.get();
    const EngineSound* player = h.race().playerController->engineSound.get();
    EXPECT_EQ(rival->pan() < -0.3f, c.rivalOnTheLeft);
    EXPECT_EQ(rival->pan() > 0.3f, !c.rivalOnTheLeft);
    EXPECT_EQ(player->pan(), 0.0f);
    EXPECT_FLOAT_EQ(player->settings.turbo, 0.5f);  // level 4 of 8
  }
}

TEST(UISounds, TappingARealButtonClicksInTheOfflineOutputAcrossTheSceneChangeItStarts) {
  GameOptions options;
  options.offlineAudio = true;
  RaceHarness h({}, {}, options);
  // The gas held from a second after "GO!" rolls the car over: a lost race with no bonus to pay (so
  // no payout chime), whose result screen offers a restart.
  ASSERT_TRUE(h.ToGo());
  h.game().StepSeconds(1.1);
  h.Gas(true);
  ASSERT_TRUE(h.ToMenus());
  h.Gas(false);
  h.game().StepSeconds(3);
  // Parker's hint about the rollover comes first.
  if (UIPopup* hint = UIPopup::LastShown(); hint && hint->popupName == "Tutorial_1_oneButton") {
    ASSERT_TRUE(ui::ClickNode(hint->buttons[0]->gameObject()));
    // Its own click well out of the second before the tap that is measured.
    h.game().StepSeconds(2);
  }
  AudioSystem* audio = AudioSystem::Get();
  const size_t before = audio->captured().size() / 2;
  // "Race again" loads the race scene at once: the click plays out over the change.
  ASSERT_TRUE(ui::Tap("PopupCanvas/ResultPopup/Container/RedButtonParent/RedButton"));
  h.game().StepFrames(10);
  ASSERT_TRUE(h.inRace());
  const auto mix = Channel(audio->captured(), 2, 0);
  RegisterBuiltInSounds();
  const auto click = ClipSamples("General/click", 0.09);
  const Match heard = FindSound(mix, before, mix.size() - click.size(), click);
  // Over the menu music: clearly there after the tap, at the tap, and not in the second before it.
  const Match untapped = FindSound(mix, before - At(1), before - click.size(), click);
  EXPECT_GT(heard.strength, 0.5);
  EXPECT_GT(heard.strength, 3 * untapped.strength);
  EXPECT_LT(double(heard.at - before) / kRate, 0.05);
}

}  // namespace
}  // namespace td::test
