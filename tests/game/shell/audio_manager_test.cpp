/*
 * Plays named clips through a pool of three sources and checks which source ends up with which
 * clip. The fixture registers short, mid and long tones, then builds the manager and its pool; the
 * tests step game time so that clips overlap or run out. Playing() turns the pool into a list of
 * names, one per source, which most checks compare. The manager is driven through static calls, so
 * its volumes are put back after a test changes them.
 */
#include "game/shell/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/shell/play_sound_component.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Makes a mono sine at 8000 samples a second, so 0.5 s is 4000 samples. The clip's real length
// matters here, as the tests wait for it to end.
std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * 8000));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(i * 0.3f);
  return AudioClip::FromFloat(name, samples, 1, 8000);
}

// The real game with an audio manager of three sources in a scene, over the folder "TestSounds".
struct AudioManagerTest : ::testing::Test {
  GameHarness game;
  AudioManager* manager = nullptr;
  std::vector<AudioSource*> sources;

  AudioManagerTest() {
    game.HoldAtStartup();
    // The keys carry the folder that BuildPool gives the manager, while the tests play clips by
    // the bare name after it.
    SoundBank::Register("TestSounds/short", Tone("short", 0.5f));
    SoundBank::Register("TestSounds/long", Tone("long", 3.0f));
    SoundBank::Register("TestSounds/mid", Tone("mid", 1.0f));
    BuildPool();
  }
  void BuildPool() {
    // BuildPool can run a second time within a test, so the pointers to the earlier pool are
    // dropped first.
    sources.clear();
    // The manager's folder, sources and background are all filled in before this scope closes.
    BuildScope scope;
    GameObject* go = GameObject::Create("Audio");
    for (int i = 0; i < 3; ++i) {
      sources.push_back(GameObject::Create("Source" + std::to_string(i), go)->AddComponent<AudioSource>());
    }
    GameObject* bg = GameObject::Create("Background", go);
    manager = go->AddComponent<AudioManager>();
    manager->audioFolder = "TestSounds";
    for (AudioSource* s : sources) manager->audioSources.emplace_back(s);
    manager->background = Ref<AudioSource>(bg->AddComponent<AudioSource>());
  }
  // The clip names the pool's sources play, in the pool's (authored) order.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    // A source that has stopped may still hold its clip, so isPlaying() is asked as well; "-"
    // marks an idle source.
    for (AudioSource* s : sources) names.push_back(s->isPlaying() && s->clip() ? s->clip()->name() : "-");
    return names;
  }
};

TEST_F(AudioManagerTest, WithEverySourceBusyTheOldestStartedGivesWayEvenIfAnotherEndsSooner) {
  AudioManager::Play("long");
  game.StepSeconds(0.1);
  AudioManager::Play("mid");
  game.StepSeconds(0.1);
  AudioManager::Play("short");
  EXPECT_EQ(Playing(), (std::vector<std::string>{"long", "mid", "short"}));
  // "short" ends first, but "long" started first.
  AudioManager::Play("mid");
  // At 0.2 s all three are busy: long runs until 3.0, mid until 1.1 and short until 0.7. Start
  // order decides, so long is cut off although it had the most left to play.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"mid", "mid", "short"}));

  // Once a clip has ended its source is the one reused.
  game.StepSeconds(0.7);
  // The time is now 0.9 s. Short ended at 0.7, while the two mids run until 1.1 and 1.2.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"mid", "mid", "-"}));
  AudioManager::Play("long");
  EXPECT_EQ(Playing(), (std::vector<std::string>{"mid", "mid", "long"}));
}

TEST_F(AudioManagerTest, ALoopNeverFinishesSoItIsStolenOnlyAsTheOldest) {
  AudioManager::Play("short", 1, true);
  game.StepSeconds(0.1);
  AudioManager::Play("short");
  game.StepSeconds(0.1);
  AudioManager::Play("short");
  game.StepSeconds(2.0);
  // The two plain clips ended; the loop goes on and is never taken as free.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"short", "-", "-"}));
  AudioManager::Play("mid");
  AudioManager::Play("mid");
  EXPECT_EQ(Playing(), (std::vector<std::string>{"short", "mid", "mid"}));
  AudioManager::Play("long");
  // All three are busy again, and the loop, started at 0 s, is now the oldest, so looping does not
  // protect it.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"long", "mid", "mid"}));
}

TEST_F(AudioManagerTest, StopEndsOnlyTheFirstSourceOfThatClipAndItLeavesThePoolUntilTheNextScene) {
  AudioManager::Play("mid");
  game.StepSeconds(0.1);
  AudioManager::Play("mid");
  // A name that no source is playing leaves the pool at its full size.
  AudioManager::Stop("nothing playing this");
  EXPECT_EQ(AudioManager::audioList().size(), 3u);

  AudioManager::Stop("mid");
  // Two sources play mid; the stop ends the first and leaves the second running.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"-", "mid", "-"}));
  EXPECT_EQ(AudioManager::audioList().size(), 2u);
  // The stopped source is not used again: two more clips share the two left.
  AudioManager::Play("short");
  AudioManager::Play("short");
  EXPECT_EQ(Playing(), (std::vector<std::string>{"-", "mid", "short"}));

  // A scene with an audio manager rebuilds the pool from every authored source.
  BuildPool();
  EXPECT_EQ(AudioManager::audioList().size(), 3u);
}

TEST_F(AudioManagerTest, StopLeavesAClipThatHasAlreadyEndedAloneAndStopsTheOneStillPlaying) {
  AudioManager::Play("short");
  game.StepSeconds(1.0);
  AudioManager::Play("long");
  AudioManager::Play("short");
  AudioManager::Stop("short");
  // The first short ended at 0.5 s, so its source is idle by 1.0 s. Long still went to the second
  // source, and Stop had to pass over the ended short to find the one playing.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"-", "long", "-"}));
  EXPECT_EQ(AudioManager::audioList().size(), 2u);
}

TEST_F(AudioManagerTest, AMissingClipIsReportedWithItsPathAndPlaysNothing) {
  LogCapture log;
  // The capture still receives warnings while the log is quiet.
  Log::SetQuiet(true);
  AudioManager::Play("nope");
  AudioManager::PlayBackground("nope either");
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "File Resources/TestSounds/nope not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "File Resources/TestSounds/nope either not found"));
  EXPECT_EQ(Playing(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(AudioManagerTest, VolumesMultiplyAndPitchKeepsWithinItsDeviation) {
  AudioManager::SetSoundVolume(0.5f);
  AudioManager::Play("long", 0.8f);
  // The clip's own volume times the sound volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f);
  EXPECT_FLOAT_EQ(sources[0]->pitch(), 1.0f);
  AudioManager::SetSoundVolume(1);
  // A new sound volume reaches a source that is already playing, and the clip's own 0.8 is kept:
  // 0.8 * 1.
  EXPECT_FLOAT_EQ(sources[0]->volume(), 0.8f);
  std::set<float> pitches;
  for (int i = 0; i < 20; ++i) {
    // A deviation of 0.2 allows pitches from 0.8 to 1.2. No time passes between the plays, so they
    // keep taking over the same three sources.
    AudioManager::Play("short", 1, false, 0.2f);
    for (AudioSource* s : sources)
      if (s->clip() && s->clip()->name() == "short") pitches.insert(s->pitch());
  }
  // More than three different values shows that the pitch is drawn anew for a play, not fixed per
  // source.
  EXPECT_GT(pitches.size(), 3u);
  EXPECT_GE(*pitches.begin(), 0.8f);
  EXPECT_LE(*pitches.rbegin(), 1.2f);

  AudioManager::SetBackgroundVolume(0.25f);
  AudioManager::PlayBackground("mid", 0.5f);
  AudioSource* bg = manager->background.get();
  EXPECT_TRUE(bg->isPlaying());
  EXPECT_TRUE(bg->loop());
  EXPECT_FLOAT_EQ(bg->volume(), 0.125f);
  game.StepSeconds(1.5);
  // Mid lasts 1 s, so still playing after 1.5 s means that it looped.
  EXPECT_TRUE(bg->isPlaying());
  AudioManager::StopBackground();
  EXPECT_FALSE(bg->isPlaying());
  AudioManager::SetBackgroundVolume(1);
}

TEST_F(AudioManagerTest, ASoundComponentPlaysItsClipWhenItStartsIfAskedTo) {
  {
    BuildScope scope;
    auto* quiet = GameObject::Create("Quiet")->AddComponent<PlaySoundComponent>();
    quiet->soundName = "long";
    auto* loud = GameObject::Create("Loud")->AddComponent<PlaySoundComponent>();
    loud->soundName = "short";
    loud->autoPlay = true;
  }
  game.StepFrames(1);
  // Both components have a clip name, but only the one with autoPlay set takes a source.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"short", "-", "-"}));
}

}  // namespace
}  // namespace td::test
