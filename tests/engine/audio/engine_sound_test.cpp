#include <gtest/gtest.h>

#include "engine/audio/engine_sound.h"
#include "engine/audio/engine_synth.h"
#include "engine/audio/wav_file.h"
#include "tests/engine/audio/signal.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

using test::OfflineAudio;
constexpr int kRate = AudioSystem::kSampleRate;

// One engine on the offline mix, set up the way a car spawns it: created, then given its settings.
struct EngineRig {
  OfflineAudio world;
  EngineSound* engine;
  explicit EngineRig(int cylinders = 4, int channels = 1) : world(AudioOutput::Offline, channels) {
    engine = GameObject::Create("Engine")->AddComponent<EngineSound>();
    engine->settings.cylinders = cylinders;
  }
  const std::vector<float>& mix() { return world.audio().captured(); }
};

float FiringHz(float rpm, int cylinders) { return rpm / 60 * float(cylinders) / 2; }

// The firing rate as heard: the strongest of the first harmonics, each looked for near where it
// belongs, divided by its number (a high harmonic pins the pitch down far more finely).
double HeardFiringHz(const std::vector<float>& s, size_t from, size_t count, float expectedHz) {
  const auto p = test::PowerSpectrum(s, from, count);
  int best = 1;
  double bestPower = 0;
  for (int k = 1; k <= 12; ++k) {
    const double power = test::BandPower(p, kRate, expectedHz * (k - 0.3), expectedHz * (k + 0.3));
    if (power > bestPower) {
      bestPower = power;
      best = k;
    }
  }
  return test::PeakFrequency(p, kRate, expectedHz * (best - 0.3), expectedHz * (best + 0.3)) / best;
}

double Cents(double heard, double wanted) { return 1200 * std::log2(heard / wanted); }

TEST(EngineSound, PitchIsWithinFiveCentsOfTheRpmInAWavRender) {
  struct Case {
    int cylinders;
    float rpm;
  };
  const Case cases[] = {{4, 1000}, {4, 6000}, {8, 3000}, {6, 8000}, {5, 4500}};
  test::TempDir dir;
  for (const Case& c : cases) {
    EngineRig rig(c.cylinders);
    rig.engine->rpm = c.rpm;
    rig.world.Step(2.5);
    const std::string path = dir.path() + "/engine.wav";
    ASSERT_TRUE(WriteWav(path, rig.mix(), 1, kRate));
    const test::WavData wav = test::ReadWav(path);
    ASSERT_EQ(wav.rate, kRate);
    ASSERT_EQ(wav.samples.size(), rig.mix().size());
    const float firing = FiringHz(c.rpm, c.cylinders);
    EXPECT_NEAR(Cents(HeardFiringHz(wav.samples, rig.world.At(0.5), kRate * 2, firing), firing), 0, 5)
        << c.cylinders << " cylinders at " << c.rpm;
  }
}

TEST(EngineSound, AChangeOfTheInputsIsHeardWithinFortyMilliseconds) {
  EngineRig rig;
  rig.engine->rpm = 5000;
  rig.engine->masterVolume = 0;
  rig.world.Step(0.5);
  // The command lands between two frames; the samples made before it are the ones captured so far.
  for (int trial = 0; trial < 4; ++trial) {
    const size_t commanded = rig.mix().size();
    rig.engine->masterVolume = 1;
    rig.world.Step(0.2);
    size_t heard = commanded;
    while (heard < rig.mix().size() && std::fabs(rig.mix()[heard]) < 1e-3f) ++heard;
    EXPECT_LT(double(heard - commanded) / kRate, 0.040) << "trial " << trial;
    rig.engine->masterVolume = 0;
    rig.world.Step(0.3 + 0.004 * trial);  // the next command a little later in the stream's block
  }
}

TEST(EngineSound, TheVoiceCarriesThroughASmallSpeakerAndKeepsItsFirings) {
  // Each engine pulls through a gear as in a race, 2500 to 7800 RPM in two and a half seconds.
  for (int cylinders : {4, 6, 8, 12}) {
    EngineRig rig(cylinders);
    rig.engine->rpm = 2500;
    rig.world.Step(0.3);
    const size_t from = rig.mix().size();
    for (int frame = 0; frame < 150; ++frame) {
      rig.engine->rpm = 2500 + 5300 * float(frame) / 150;
      rig.world.Step(1.0 / 60);
    }
    const size_t count = rig.mix().size() - from;
    EXPECT_LE(test::HighPassLossDb(rig.mix(), from, count, kRate), 6.0) << cylinders << " cylinders";
    EXPECT_GE(test::CrestDb(rig.mix(), from, from + count), 8.0) << cylinders << " cylinders";
    EXPECT_LT(std::fabs(test::Mean(rig.mix(), from)), 0.005) << cylinders << " cylinders";
  }
}

TEST(EngineSound, AnEightBurblesWhereAFourFiresEvenly) {
  // The same firing rate, 200 Hz: an eight at 3000 RPM, a four at 6000. The eight's uneven gaps put
  // a line at half the firing rate that an even four hardly has.
  auto halfOrderDb = [](int cylinders, float rpm) {
    EngineRig rig(cylinders);
    rig.engine->settings.growl = 0;
    rig.engine->rpm = rpm;
    rig.world.Step(1.5);
    const auto p = test::PowerSpectrum(rig.mix(), rig.world.At(0.5), kRate);
    return test::Decibels(test::BandPower(p, kRate, 90, 110) / test::BandPower(p, kRate, 190, 210));
  };
  EXPECT_GT(halfOrderDb(8, 3000), halfOrderDb(4, 6000) + 10);
}

TEST(EngineSound, AShiftDipsTheLevelForAMomentAndATurboBlowsOff) {
  auto render = [](float turbo, bool shift) {
    EngineRig rig;
    rig.engine->settings.turbo = turbo;
    rig.engine->rpm = 6000;
    rig.world.Step(1.0);
    if (shift) rig.engine->Shift();
    rig.world.Step(0.5);
    return rig.mix();
  };
  const auto steady = render(0, false), shifted = render(0, true);
  // The lift lands in the frames after the call (the stream's queue) and is over within 150 ms.
  const size_t at = size_t(kRate * 1.0);
  const auto window = [&](const std::vector<float>& s, double from, double to) {
    return test::Rms(s, at + size_t(from * kRate), at + size_t(to * kRate));
  };
  EXPECT_LT(window(shifted, 0.03, 0.09), 0.65f * window(steady, 0.03, 0.09));
  EXPECT_NEAR(window(shifted, 0.25, 0.45), window(steady, 0.25, 0.45), 0.15f * window(steady, 0.25, 0.45));

  // With a turbo, the valve's hiss fills 2.5 to 4 kHz after the shift.
  const auto turbo = render(1, true);
  const auto band = [&](const std::vector<float>& s) {
    return test::BandPower(test::PowerSpectrum(s, at, kRate / 5), kRate, 2500, 4000);
  };
  EXPECT_GT(test::Decibels(band(turbo) / band(shifted)), 6);
}

TEST(EngineSound, AfterTheRaceTheEngineFallsToAQuietIdleWithoutAClick) {
  EngineRig rig;
  rig.engine->rpm = 7000;
  rig.engine->masterVolume = 0.85f;
  rig.world.Step(1.0);
  const float racing = test::Rms(rig.mix(), rig.world.At(0.5));
  const size_t fell = rig.mix().size();
  rig.engine->FallToIdle();
  rig.world.Step(3.0);
  // The car's RPM no longer counts: the note is the idle's.
  rig.engine->rpm = 7000;
  rig.world.Step(1.5);
  const size_t idle = rig.world.At(4.5);
  EXPECT_NEAR(Cents(HeardFiringHz(rig.mix(), idle, kRate, FiringHz(EngineSynth::kIdleRpm, 4)),
                    FiringHz(EngineSynth::kIdleRpm, 4)), 0, 5);
  const float idling = test::Rms(rig.mix(), idle);
  EXPECT_LT(idling, 0.5f * racing);
  EXPECT_GT(20 * std::log10(idling), -50);  // still heard
  EXPECT_LT(test::MaxJump(rig.mix(), fell), 0.3f);
}

TEST(EngineSound, ARivalPannedToTheLeftIsHeardOnTheLeft) {
  EngineRig rig(6, 2);
  rig.engine->rpm = 4000;
  rig.engine->SetPan(-0.6f);
  rig.world.Step(1.0);
  const auto left = test::Channel(rig.mix(), 2, 0), right = test::Channel(rig.mix(), 2, 1);
  EXPECT_GT(20 * std::log10(test::Rms(left, kRate / 2) / test::Rms(right, kRate / 2)), 3);
}

TEST(EngineSound, FastRpmAndVolumeChangesNeverClick) {
  // The player's engine in the race plays at 0.85.
  constexpr float kVolume = 0.85f;
  const float ownSteps = [] {
    EngineRig steady;
    steady.engine->masterVolume = kVolume;
    steady.engine->nitro = true;
    for (int frame = 0; frame < 120; ++frame) {
      steady.engine->rpm = 2500 + 5400 * float(frame) / 120;
      steady.world.Step(1.0 / 60);
    }
    return test::MaxJump(steady.mix(), steady.world.At(0.3));
  }();

  EngineRig rig;
  rig.world.Step(0.3);
  // The revs slam between idle and the limiter every three frames, the volume between nothing and
  // full every seven, with shifts and nitro in between: each change must glide, within each block
  // and across the stream's blocks.
  for (int frame = 0; frame < 240; ++frame) {
    rig.engine->rpm = (frame / 3) % 2 ? 800.0f : 8000.0f;
    rig.engine->masterVolume = (frame / 7) % 2 ? 0.0f : kVolume;
    if (frame % 20 == 0) rig.engine->Shift();
    rig.engine->nitro = (frame / 30) % 2;
    rig.world.Step(1.0 / 60);
  }
  const auto& mix = rig.mix();
  const size_t from = rig.world.At(0.3);
  EXPECT_GT(test::Rms(mix, from), 0.05f);  // it is sounding, loudly
  // A click is a step from one sample to the next bigger than the note takes when it pulls hard.
  EXPECT_LT(test::MaxJump(mix, from), 1.2f * ownSteps);
  EXPECT_LE(test::Peak(mix, from), 0.75f);

  rig.engine->masterVolume = 0;
  rig.world.Step(0.5);
  EXPECT_LT(test::Peak(mix, rig.world.At(4.6)), 1e-3f);  // after the queued blocks and the fade
  EXPECT_TRUE(rig.engine->isPlaying());
}

TEST(EngineSound, NonsenseInputsAreHeldOffAndTheStreamStopsWithTheComponent) {
  EngineRig rig;
  rig.engine->rpm = NAN;
  rig.engine->masterVolume = 50;
  rig.engine->speed = NAN;
  rig.engine->settings.turbo = INFINITY;
  rig.world.Step(0.5);
  rig.engine->rpm = -3000;
  rig.engine->speed = 40;
  rig.world.Step(0.5);
  const auto& mix = rig.mix();
  for (float s : mix) ASSERT_TRUE(std::isfinite(s));
  EXPECT_LE(test::Peak(mix), 0.7f);

  rig.engine->gameObject()->SetActive(false);
  EXPECT_FALSE(rig.engine->isPlaying());
  rig.world.audio().ClearCapture();
  rig.world.Step(0.2);
  // It fades out within the first frame (no click) and is silent from then on.
  const auto& after = rig.world.audio().captured();
  EXPECT_LT(test::MaxJump(after), 0.3f);
  EXPECT_EQ(test::Peak(after, kRate / 60), 0.0f);
}

}  // namespace
}  // namespace td
