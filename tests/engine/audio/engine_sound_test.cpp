#include <gtest/gtest.h>

#include "engine/audio/engine_sound.h"
#include "engine/audio/wav_file.h"
#include "tests/engine/audio/signal.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

using test::OfflineAudio;

// One engine on the offline mix, set up the way a car spawns it: created, then given its settings.
struct EngineRig {
  OfflineAudio world;
  EngineSound* engine;
  explicit EngineRig(int cylinders = 4) {
    engine = GameObject::Create("Engine")->AddComponent<EngineSound>();
    engine->settings.cylinders = cylinders;
  }
};

TEST(EngineSound, PitchFollowsTheFiringRateOfRpmAndCylindersInAWavRender) {
  struct Case {
    int cylinders;
    float rpm;
  };
  const Case cases[] = {{4, 1000}, {4, 6000}, {8, 3000}, {6, 8000}};
  test::TempDir dir;
  float dominant[4];
  for (int k = 0; k < 4; ++k) {
    EngineRig rig(cases[k].cylinders);
    rig.engine->rpm = cases[k].rpm;
    rig.world.Step(1.5);
    const std::string path = dir.path() + "/engine.wav";
    ASSERT_TRUE(WriteWav(path, rig.world.audio().captured(), 1, AudioSystem::kSampleRate));
    const test::WavData wav = test::ReadWav(path);
    ASSERT_EQ(wav.rate, AudioSystem::kSampleRate);
    ASSERT_EQ(wav.samples.size(), rig.world.audio().captured().size());
    dominant[k] = test::DominantFrequency(wav.samples, rig.world.At(0.5), 32768, wav.rate);
    const float firing = cases[k].rpm / 60 * float(cases[k].cylinders) / 2;
    EXPECT_NEAR(dominant[k], firing, firing * 0.03f) << cases[k].cylinders << " cylinders at " << cases[k].rpm;
  }
  EXPECT_GT(dominant[1], 3 * dominant[0]);  // 6000 RPM well above 1000 RPM
}

TEST(EngineSound, FastRpmAndVolumeChangesNeverClick) {
  EngineRig rig;
  rig.world.Step(0.3);
  // The revs slam between idle and the limiter every three frames and the volume between nothing and
  // full every seven: each change must glide, within each block and across the stream's blocks.
  for (int frame = 0; frame < 240; ++frame) {
    rig.engine->rpm = (frame / 3) % 2 ? 800.0f : 8000.0f;
    rig.engine->masterVolume = (frame / 7) % 2 ? 0.0f : 1.0f;
    rig.world.Step(1.0 / 60);
  }
  const auto& mix = rig.world.audio().captured();
  const size_t from = rig.world.At(0.3);
  EXPECT_GT(test::Rms(mix, from), 0.1f);  // it is sounding, loudly
  // A steady note at the limiter moves by up to about 0.25 a sample; a click is a step of up to the
  // whole 0.6 swing.
  EXPECT_LT(test::MaxJump(mix, from), 0.3f);
  EXPECT_LE(test::Peak(mix, from), 0.61f);  // the limiter's ceiling

  rig.engine->masterVolume = 0;
  rig.world.Step(0.5);
  EXPECT_LT(test::Peak(mix, rig.world.At(4.7)), 1e-3f);  // after the queued blocks and the fade
  EXPECT_TRUE(rig.engine->isPlaying());
}

TEST(EngineSound, NonsenseInputsAreHeldOffAndTheStreamStopsWithTheComponent) {
  EngineRig rig;
  rig.engine->rpm = NAN;
  rig.engine->masterVolume = 50;
  rig.world.Step(0.5);
  rig.engine->rpm = -3000;
  rig.world.Step(0.5);
  const auto& mix = rig.world.audio().captured();
  for (float s : mix) ASSERT_TRUE(std::isfinite(s));
  EXPECT_LE(test::Peak(mix), 0.61f);

  rig.engine->gameObject()->SetActive(false);
  EXPECT_FALSE(rig.engine->isPlaying());
  rig.world.audio().ClearCapture();
  rig.world.Step(0.2);
  EXPECT_EQ(test::Peak(rig.world.audio().captured()), 0.0f);
}

}  // namespace
}  // namespace td
