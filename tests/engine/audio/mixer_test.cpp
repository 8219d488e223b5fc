/*
 * Checks the mixer without any audio device: how decibels become linear gain, how a group's own
 * gain combines with its master's, and how names it does not know are refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace td {
namespace {

TEST(AudioMixer, DecibelsMapToLinearGain) {
  struct Case {
    float decibels;
    float linear;
  };
  const Case cases[] = {
      {0, 1},           {-6.0206f, 0.5f}, {-20, 0.1f}, {-60, 0.001f}, {6.0206f, 2},
      {-80, 0},         // the settings' "off" is exact silence, not 1e-4
      {-120, 0},        {NAN, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-5f) << c.decibels << " dB";
  // Just above the floor the gain is still about 1e-4, ten times the tolerance used for the table,
  // so the cut to exact zero must not begin this early.
  EXPECT_GT(DecibelsToLinear(-79.9f), 0.0f);
}

TEST(AudioMixer, ExposedParametersDriveTheirGroupsUnderMaster) {
  AudioMixer mixer;
  int changes = 0;
  auto sub = mixer.changed.Subscribe([&] { ++changes; });

  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80));
  EXPECT_TRUE(mixer.SetFloat("SFXVolume", -6.0206f));
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(mixer.music()->EffectiveGain(), 0);
  EXPECT_NEAR(mixer.sfx()->EffectiveGain(), 0.5f, 1e-5f);

  mixer.SetGroupVolume(mixer.master(), -6.0206f);
  // Gains multiply down the tree: the group's 0.5 times the master's 0.5 gives 0.25.
  EXPECT_NEAR(mixer.sfx()->EffectiveGain(), 0.25f, 1e-5f);

  float db = 1;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -80);
  mixer.SetFloat("SFXVolume", -200);  // clamped to the silent floor
  EXPECT_TRUE(mixer.GetFloat("SFXVolume", db));
  EXPECT_FLOAT_EQ(db, -80);
}

TEST(AudioMixer, UnknownParameterIsRefusedWithAWarning) {
  AudioMixer mixer;
  LogCapture log;
  Log::SetQuiet(true);
  EXPECT_FALSE(mixer.SetFloat("Volume", 0));
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio mixer has no exposed parameter \"Volume\""));
  // Starts at 3 so that a refused read which still wrote to the caller's variable would show.
  float db = 3;
  EXPECT_FALSE(mixer.GetFloat("Volume", db));
  EXPECT_FLOAT_EQ(db, 3);
  EXPECT_FLOAT_EQ(mixer.sfx()->EffectiveGain(), 1);
}

}  // namespace
}  // namespace td
