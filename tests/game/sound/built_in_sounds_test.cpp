#include <gtest/gtest.h>

#include "engine/audio/sound_bank.h"
#include "game/sound/built_in_sounds.h"
#include "tests/engine/audio/signal.h"

namespace td {
namespace {

std::vector<float> Samples(const AudioClip& clip, int channel = 0) {
  std::vector<float> out;
  for (size_t i = size_t(channel); i < clip.data().size(); i += size_t(clip.channels()))
    out.push_back(float(clip.data()[i]) / 32767.0f);
  return out;
}

TEST(BuiltInSounds, EveryNameTheGameUsesIsThereAndAudible) {
  RegisterBuiltInSounds();
  struct Named {
    const char* name;
    bool loop;
  };
  const Named sounds[] = {{"Sounds/countdown", false},
                          {"Sounds/warning", false},
                          {"General/win", false},
                          {"General/lose", false},
                          {"General/click", false},
                          {"General/enough currency", false},
                          {"General/not enough currency", false},
                          {"General/spray", false},
                          {"General/draw", false},
                          {"General/opponent found", false},
                          {"Example Alerts/Game Notification 1", false},
                          {"Car/gear change", false},
                          {"Car/nitro", true},
                          {"Car/scrape", true},
                          {"Music/menu", true}};
  for (const Named& n : sounds) {
    auto clip = SoundBank::Find(n.name);
    ASSERT_NE(clip, nullptr) << n.name;
    const auto s = Samples(*clip);
    EXPECT_GT(test::Peak(s), 0.3f) << n.name;
    EXPECT_LE(test::Peak(s), 0.9f) << n.name << " leaves headroom";
    // A loop starts where it ends instead (below).
    if (!n.loop) {
      EXPECT_LT(std::fabs(s.front()), 0.05f) << n.name << " starts without a click";
    }
  }
  EXPECT_EQ(SoundBank::Find("Music/menu")->channels(), 2);
}

TEST(BuiltInSounds, LoopsJoinTheirEndToTheirStartWithoutASeam) {
  RegisterBuiltInSounds();
  for (const char* name : {"Car/nitro", "Car/scrape", "Music/menu"}) {
    auto clip = SoundBank::Find(name);
    for (int channel = 0; channel < clip->channels(); ++channel) {
      const auto s = Samples(*clip, channel);
      // The step across the seam is no bigger than the steps the sound takes anyway.
      const float seam = std::fabs(s.front() - s.back());
      EXPECT_LE(seam, test::MaxJump(s)) << name;
      EXPECT_LT(seam, 0.1f) << name;
    }
  }
  // Eight bars at 125 beats a minute.
  EXPECT_NEAR(SoundBank::Find("Music/menu")->length(), 15.36f, 0.001f);
}

TEST(BuiltInSounds, CountdownBeepsOnEachSecondAndEndsOnAHigherGo) {
  RegisterBuiltInSounds();
  const auto s = Samples(*SoundBank::Find("Sounds/countdown"));
  const auto at = [](double seconds) { return size_t(seconds * AudioSystem::kSampleRate); };
  EXPECT_GT(test::Rms(s, 0, at(0.12)), 0.1f);
  for (int beat = 1; beat < 4; ++beat) {
    const float before = test::Rms(s, at(beat - 0.4), at(beat - 0.02));
    const float onset = test::Rms(s, at(beat), at(beat + 0.12));
    EXPECT_GT(onset, 8 * before) << "beat " << beat;
  }
  const float beep = test::DominantFrequency(s, at(0.01), 4096, AudioSystem::kSampleRate);
  const float go = test::DominantFrequency(s, at(3.01), 4096, AudioSystem::kSampleRate);
  EXPECT_GT(go, 1.5f * beep);
}

}  // namespace
}  // namespace td
