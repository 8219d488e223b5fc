#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/signal.h"

namespace td {
namespace {

using test::OfflineAudio;
using test::Peak;
using test::SineClip;

struct AudioSourceTest : ::testing::Test {
  OfflineAudio world;
  AudioSource* Source(float seconds = 0.5f, float amplitude = 0.5f) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->SetClip(SineClip(seconds, 440, amplitude));
    return s;
  }
};

TEST_F(AudioSourceTest, GroupVolumeScalesWhatIsHeardAndMinusEightyIsSilence) {
  auto* effect = Source(3.0f);
  auto* music = Source(3.0f);
  music->SetOutputAudioMixerGroup(world.audio().mixer().music());
  EXPECT_EQ(effect->outputAudioMixerGroup(), world.audio().mixer().sfx());

  effect->Play();
  world.Step(0.5);
  EXPECT_NEAR(Peak(world.audio().captured()), 0.5f, 0.01f);  // 0 dB: the clip as it is

  // The device glides to a new gain over a few milliseconds (no click), so measure after that.
  const size_t settled = world.At(0.05);
  world.audio().mixer().SetFloat("SFXVolume", -6.0206f);
  world.audio().ClearCapture();
  world.Step(0.5);
  EXPECT_NEAR(Peak(world.audio().captured(), settled), 0.25f, 0.01f);

  // A muted group is silent while it plays, and a group that is not muted still sounds.
  world.audio().mixer().SetFloat("SFXVolume", -80);
  world.audio().ClearCapture();
  world.Step(0.5);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(Peak(world.audio().captured(), settled), 0.0f);
  music->Play();
  world.audio().ClearCapture();
  world.Step(0.5);
  EXPECT_NEAR(Peak(world.audio().captured()), 0.5f, 0.01f);
}

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthAndLoopsNeverEnd) {
  auto* once = Source(0.5f);
  auto* looped = Source(0.5f);
  looped->SetLoop(true);
  EXPECT_FLOAT_EQ(once->clip()->length(), 0.5f);

  once->Play();
  looped->Play();
  world.Step(0.25);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.25f, 0.02f);
  world.Step(0.35);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->time(), 0.0f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_NEAR(looped->time(), 0.1f, 0.02f);  // wrapped round

  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  world.audio().ClearCapture();
  world.Step(0.2);
  // A stopped sound fades out over the next frame instead of being cut, then is silent.
  const auto& after = world.audio().captured();
  const size_t frame = AudioSystem::kSampleRate / 60;
  EXPECT_GT(Peak(after, 0, frame / 4), 0.25f);
  EXPECT_LT(Peak(after, frame * 3 / 4, frame), 0.15f);
  EXPECT_EQ(Peak(after, frame), 0.0f);
}

TEST_F(AudioSourceTest, PitchPlaysFasterAndPauseHoldsThePlace) {
  auto* s = Source(1.0f);
  s->SetPitch(2);
  s->Play();
  world.Step(0.25);
  EXPECT_NEAR(s->time(), 0.5f, 0.03f);

  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  world.Step(0.5);
  EXPECT_NEAR(s->time(), 0.5f, 0.03f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  world.Step(0.3);
  EXPECT_FALSE(s->isPlaying());  // the remaining half second at double speed is over
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseActOnEverySound) {
  auto* a = Source(2.0f, 0.4f);
  a->Play();
  AudioListener::SetVolume(0.5f);
  world.Step(0.3);
  EXPECT_NEAR(Peak(world.audio().captured()), 0.2f, 0.01f);

  AudioListener::SetPause(true);
  const float heldAt = a->time();
  world.audio().ClearCapture();
  world.Step(0.5);
  EXPECT_TRUE(a->isPlaying());  // paused by the listener, not ended
  EXPECT_EQ(Peak(world.audio().captured()), 0.0f);
  EXPECT_FLOAT_EQ(a->time(), heldAt);

  // Started during the pause: waits for the listener too, unless it is one of the pause menu's own.
  auto* b = Source(2.0f);
  b->Play();
  auto* click = Source(2.0f);
  click->SetIgnoreListenerPause(true);
  click->Play();
  world.Step(0.2);
  EXPECT_EQ(b->time(), 0.0f);
  EXPECT_NEAR(click->time(), 0.2f, 0.02f);
  EXPECT_GT(Peak(world.audio().captured()), 0.1f);

  AudioListener::SetPause(false);
  world.Step(0.2);
  EXPECT_NEAR(a->time(), heldAt + 0.2f, 0.02f);
  EXPECT_NEAR(b->time(), 0.2f, 0.02f);
  EXPECT_FALSE(AudioListener::pause());
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsItsSound) {
  auto* s = Source(2.0f);
  s->Play();
  world.Step(0.1);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // an inactive source stays silent
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ManySourcesBeyondTheDeviceVoicesDoNotBreakPlayback) {
  // Sources hold a device voice only while they play, so a scene can have far more of them.
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 300; ++i) sources.push_back(Source(0.05f));
  for (int round = 0; round < 2; ++round)
    for (auto* s : sources) {
      s->Play();
      world.Step(1.0 / 60);
      EXPECT_TRUE(s->isPlaying());
      world.Step(0.1);
    }
}

TEST(AudioSilent, ClipsAdvanceAndEndWithoutAnyOutput) {
  OfflineAudio world(AudioOutput::Silent);
  auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  s->SetClip(SineClip(0.5f));
  s->Play();
  world.Step(0.3);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 0.02f);
  world.Step(0.3);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(world.audio().captured().empty());
}

TEST(AudioWithoutSystem, SourcesAreInertAndHarmless) {
  Engine engine{std::make_unique<ManualClock>()};
  auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  s->SetClip(SineClip(0.5f));
  s->SetVolume(0.5f);
  s->Play();
  s->Pause();
  engine.Step();
  EXPECT_FALSE(s->isPlaying());
  AudioListener::SetPause(true);
  EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
}  // namespace td
