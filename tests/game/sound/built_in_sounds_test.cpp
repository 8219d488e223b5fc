#include <gtest/gtest.h>

#include "engine/audio/sound_bank.h"
#include "game/sound/built_in_sounds.h"
#include "tests/engine/audio/signal.h"

namespace td {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;

std::vector<float> Samples(const AudioClip& clip, int channel = 0) {
  std::vector<float> out;
  for (size_t i = size_t(channel); i < clip.data().size(); i += size_t(clip.channels()))
    out.push_back(float(clip.data()[i]) / 32767.0f);
  return out;
}

// The loudness of a sound as the ear takes it in: the RMS of its 100 ms blocks within 20 dB of
// the loudest, in dB (silence between notes does not make a sound quieter).
double GatedLevelDb(const std::vector<float>& s) {
  std::vector<double> blocks;
  for (size_t w = 0; w + kRate / 10 <= s.size(); w += kRate / 10) blocks.push_back(test::Rms(s, w, w + kRate / 10));
  const double top = *std::max_element(blocks.begin(), blocks.end());
  double sum = 0;
  int n = 0;
  for (double b : blocks)
    if (b > 0.1 * top) {
      sum += b * b;
      ++n;
    }
  return 10 * std::log10(sum / n);
}

TEST(BuiltInSounds, EverySoundIsAudibleCleanAndEndsWithoutACut) {
  RegisterBuiltInSounds();
  for (const SoundRecipe& r : BuiltInSoundRecipes()) {
    auto clip = SoundBank::Find(r.path);
    ASSERT_NE(clip, nullptr) << r.path;
    EXPECT_EQ(clip->channels(), r.channels) << r.path;
    for (int channel = 0; channel < clip->channels(); ++channel) {
      const auto s = Samples(*clip, channel);
      EXPECT_GT(test::Peak(s), 0.3f) << r.path;
      EXPECT_LE(test::Peak(s), 0.9f) << r.path << " leaves headroom";
      EXPECT_LT(std::fabs(test::Mean(s)), 0.005) << r.path << " carries DC";
      EXPECT_LT(std::fabs(s.front()), 0.05f) << r.path << " starts without a click";
      if (r.loop) continue;  // a loop goes on where it began instead (below)
      // The last 10 ms have faded to almost nothing: no note is cut off.
      EXPECT_LT(test::Peak(s, s.size() - kRate / 100), 0.02f * test::Peak(s)) << r.path << " is cut off";
    }
  }
}

TEST(BuiltInSounds, LoopsJoinTheirEndToTheirStartWithoutASeam) {
  RegisterBuiltInSounds();
  for (const SoundRecipe& r : BuiltInSoundRecipes()) {
    if (!r.loop) continue;
    auto clip = SoundBank::Find(r.path);
    for (int channel = 0; channel < clip->channels(); ++channel) {
      const auto s = Samples(*clip, channel);
      // The step across the seam is one of the sound's ordinary steps: within four times the RMS of
      // its sample-to-sample steps (a cut would be many times that).
      double steps = 0;
      for (size_t i = 1; i < s.size(); ++i) steps += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
      const double typical = std::sqrt(steps / double(s.size() - 1));
      EXPECT_LT(std::fabs(s.front() - s.back()), 4 * typical) << r.path;
    }
  }
  // Eight bars at 125 beats a minute; four at 140.
  EXPECT_NEAR(SoundBank::Find("Music/menu")->length(), 15.36f, 0.001f);
  EXPECT_NEAR(SoundBank::Find("Music/race")->length(), 4 * 16 * 4725.0f / kRate, 0.001f);
}

TEST(BuiltInSounds, TheWinIsAtLeastAsLoudAsTheLoseAndTheMenusCarryOnASmallSpeaker) {
  RegisterBuiltInSounds();
  const auto win = Samples(*SoundBank::Find("General/win")), lose = Samples(*SoundBank::Find("General/lose"));
  EXPECT_GE(GatedLevelDb(win), GatedLevelDb(lose));
  // A phone's speaker plays little below 300 Hz: these must have a good part of their energy above.
  for (const char* path : {"General/not enough currency", "Music/menu", "Music/race"}) {
    const auto s = Samples(*SoundBank::Find(path));
    const auto p = test::PowerSpectrum(s, 0, std::min<size_t>(s.size(), 1 << 18));
    EXPECT_GT(test::BandPower(p, kRate, 300, kRate / 2.0) / test::BandPower(p, kRate, 0, kRate / 2.0), 0.1) << path;
  }
}

TEST(BuiltInSounds, TheGearClackAndTheRaceCuesSitInTheBandThatCutsThroughTheEngine) {
  RegisterBuiltInSounds();
  for (const char* path : {"Car/gear change", "Sounds/perfect shift", "Sounds/perfect launch", "Sounds/tyre squeal"}) {
    const auto s = Samples(*SoundBank::Find(path));
    const auto p = test::PowerSpectrum(s, 0, s.size());
    EXPECT_GT(test::BandPower(p, kRate, 1000, 4000) / test::BandPower(p, kRate, 0, kRate / 2.0), 0.5) << path;
  }
}

TEST(BuiltInSounds, CountdownBeepsOnEachSecondAndEndsOnAHigherGo) {
  RegisterBuiltInSounds();
  const auto s = Samples(*SoundBank::Find("Sounds/countdown"));
  const auto at = [](double seconds) { return size_t(seconds * kRate); };
  EXPECT_GT(test::Rms(s, 0, at(0.12)), 0.1f);
  for (int beat = 1; beat < 4; ++beat) {
    const float before = test::Rms(s, at(beat - 0.4), at(beat - 0.02));
    const float onset = test::Rms(s, at(beat), at(beat + 0.12));
    EXPECT_GT(onset, 8 * before) << "beat " << beat;
  }
  const float beep = test::DominantFrequency(s, at(0.01), 4096, kRate);
  const float go = test::DominantFrequency(s, at(3.01), 4096, kRate);
  EXPECT_GT(go, 1.5f * beep);
}

}  // namespace
}  // namespace td
