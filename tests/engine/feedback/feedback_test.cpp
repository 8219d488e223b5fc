/*
 * Checks haptic patterns and the player that starts and stops a haptic, a camera shake and a sound
 * together. A rig puts a recorder in place of the motor and steps an engine with an offline mix,
 * so tests can compare pulses, shake events and samples. The rig has to exist before a test plays
 * anything, because its constructor installs the recorder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/haptics.h"
#include "tests/engine/audio/signal.h"

namespace td {
namespace {

struct Rumble {
  double at;
  float low, high;
  int milliseconds;
};

// An engine on the manual clock whose haptics write to a recording motor.
struct HapticsRig {
  test::OfflineAudio world;
  std::vector<Rumble> rumbles;
  bool motorPresent = true;
  HapticsRig() {
    // The recorder holds a pointer to the rig, so the rig must stay where it was built. Returning
    // false tells the haptics that there is no gamepad.
    Haptics::Get().SetMotor([this](float low, float high, int ms) {
      if (motorPresent) rumbles.push_back({Time::realtimeSinceStartupAsDouble(), low, high, ms});
      return motorPresent;
    });
  }
  // Step multiplies by 60 and rounds, which gives back exactly n frames.
  void Frames(int n) { world.Step(n / 60.0); }
};

TEST(Haptics, FailurePatternPlaysItsPulsesOverRealTimeEvenWhilePaused) {
  HapticsRig rig;
  Time::SetTimeScale(0);
  ASSERT_TRUE(Haptics::Get().PlayPattern("failure"));
  EXPECT_EQ(rig.rumbles.size(), 1u);  // the first pulse at once
  // Half a second, enough for both gaps of 0.11 s; at time scale 0 only real time moves.
  rig.Frames(30);
  ASSERT_EQ(rig.rumbles.size(), 3u);
  // Pulses go out on frame boundaries, so one due after 0.11 s waits for the seventh frame, at
  // about 0.117 s. The tolerance is one frame.
  EXPECT_NEAR(rig.rumbles[1].at - rig.rumbles[0].at, 0.11, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(rig.rumbles[2].at - rig.rumbles[1].at, 0.11, 1.0 / 60 + 1e-6);
  EXPECT_GT(rig.rumbles[2].milliseconds, rig.rumbles[0].milliseconds);  // it ends on the long one
  EXPECT_FALSE(Haptics::Get().playingPattern());
  Time::SetTimeScale(1);
}

TEST(Haptics, UnknownPatternsWarnAndTheSwitchAndMissingGamepadAreHonoured) {
  HapticsRig rig;
  LogCapture log;
  Log::SetQuiet(true);
  EXPECT_FALSE(Haptics::Get().PlayPattern("explosion"));
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Haptic pattern \"explosion\" not found"));
  EXPECT_TRUE(rig.rumbles.empty());

  Haptics::Get().SetEnabled(false);
  Haptics::Get().Vibrate();
  Haptics::Get().PlayPattern("heavy");
  EXPECT_TRUE(rig.rumbles.empty());
  Haptics::Get().SetEnabled(true);

  // No gamepad: nothing happens, said once however often the game asks.
  rig.motorPresent = false;
  for (int step = 0; step < 50; ++step) Haptics::Get().VibrateShort();
  EXPECT_EQ(log.Count(LogLevel::Info, "No gamepad to vibrate"), 1);
  rig.motorPresent = true;
  // A motor that failed earlier is tried again, so a returning gamepad works at once.
  Haptics::Get().Vibrate();
  EXPECT_EQ(rig.rumbles.size(), 1u);
  EXPECT_EQ(rig.rumbles[0].milliseconds, 400);
}

TEST(FeedbackPlayer, PlaysAndStopsItsHapticShakeAndSoundTogether) {
  HapticsRig rig;
  std::vector<std::string> shakes;
  auto started = FeedbackPlayer::ShakeStarted.Subscribe([&](const FeedbackPlayer& p, const CameraShake& s) {
    // The amplitude is logged in hundredths: 0.4 becomes "start 40".
    shakes.push_back(p.name() + " start " + std::to_string(int(s.amplitude * 100)));
  });
  auto stopped = FeedbackPlayer::ShakeStopped.Subscribe([&](const FeedbackPlayer& p) { shakes.push_back(p.name() + " stop"); });

  auto* flip = GameObject::Create("Flip")->AddComponent<FeedbackPlayer>();
  flip->hapticPattern = "failure";
  flip->cameraShake.amplitude = 0.4f;
  // With a duration of 0 the shake does not end by itself during the frames below, so the stop
  // event comes from Stop.
  flip->cameraShake.duration = 0;
  flip->sound = test::SineClip(2.0f, 300, 0.5f);
  flip->loopSound = true;
  flip->Play();
  // 0.15 s lies after the second pulse and before the third, so Stop meets a pattern that is still
  // playing.
  rig.Frames(9);
  EXPECT_EQ(shakes, (std::vector<std::string>{"Flip start 40"}));
  EXPECT_GE(rig.rumbles.size(), 2u);
  EXPECT_NEAR(test::Peak(rig.world.audio().captured()), 0.5f, 0.01f);

  flip->Stop();
  EXPECT_EQ(shakes.back(), "Flip stop");
  EXPECT_FALSE(Haptics::Get().playingPattern());
  EXPECT_EQ(rig.rumbles.back().low, 0.0f);  // the motors stilled
  rig.world.audio().ClearCapture();
  rig.Frames(6);
  // The first 0.05 s are left out to give the sound time to die away; after that the mix must be
  // exactly silent.
  EXPECT_EQ(test::Peak(rig.world.audio().captured(), rig.world.At(0.05)), 0.0f);
}

TEST(FeedbackPlayer, MissingPartsAreSkippedAndAnotherPlayersPatternIsLeftAlone) {
  HapticsRig rig;
  int shakeEvents = 0;
  auto started = FeedbackPlayer::ShakeStarted.Subscribe([&](const FeedbackPlayer&, const CameraShake&) { ++shakeEvents; });
  auto* empty = GameObject::Create("Empty")->AddComponent<FeedbackPlayer>();
  empty->Initialization();
  empty->Play();
  empty->Stop();
  EXPECT_EQ(shakeEvents, 0);
  EXPECT_TRUE(rig.rumbles.empty());

  auto* start = GameObject::Create("Start")->AddComponent<FeedbackPlayer>();
  start->hapticPattern = "success";
  auto* finish = GameObject::Create("Finish")->AddComponent<FeedbackPlayer>();
  finish->hapticPattern = "failure";
  start->Play();
  finish->Play();
  // The pattern of finish has replaced the one start began, so stopping start must leave it
  // playing.
  start->Stop();
  EXPECT_TRUE(Haptics::Get().playingPattern());
  finish->gameObject()->SetActive(false);  // a disabled player stops what it started
  EXPECT_FALSE(Haptics::Get().playingPattern());
}

}  // namespace
}  // namespace td
