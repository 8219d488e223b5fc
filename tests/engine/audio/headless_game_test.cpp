#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/signal.h"
#include "tests/support/game_harness.h"

namespace td {
namespace {

TEST(HeadlessGameAudio, TheGameBootsWithASilentDeviceOnWhichSoundsStillRunTheirCourse) {
  test::GameHarness game;
  AudioSystem* audio = AudioSystem::Get();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->output(), AudioOutput::Silent);
  EXPECT_TRUE(audio->mixer().SetFloat("SFXVolume", -80));

  auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  s->SetClip(test::SineClip(0.5f));
  s->Play();
  game.StepSeconds(0.25);
  EXPECT_TRUE(s->isPlaying());
  game.StepSeconds(0.5);
  EXPECT_FALSE(s->isPlaying());
  game.Quit();
}

}  // namespace
}  // namespace td
