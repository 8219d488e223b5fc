#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "tests/engine/audio/signal.h"
#include "tests/support/game_harness.h"

namespace td {
namespace {

TEST(HeadlessGameAudio, TheGameBootsWithASilentDeviceOnWhichSoundsStillRunTheirCourse) {
  test::GameHarness game;
  game.HoldAtStartup();
  AudioSystem* audio = AudioSystem::Get();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->output(), AudioOutput::Silent);
  EXPECT_TRUE(audio->mixer().SetFloat("SFXVolume", -80));

  // The game's own sounds are there from boot; one plays out its length on the silent device.
  auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  s->SetClip(SoundBank::Load("Sounds/countdown"));
  ASSERT_NE(s->clip(), nullptr);
  s->Play();
  game.StepSeconds(s->clip()->length() - 0.2);
  EXPECT_TRUE(s->isPlaying());
  game.StepSeconds(0.3);
  EXPECT_FALSE(s->isPlaying());
  game.Quit();
}

}  // namespace
}  // namespace td
