#include <gtest/gtest.h>

#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"
#include "tests/engine/audio/signal.h"

namespace td {
namespace {

TEST(SoundBank, ClipsAreFoundByFolderAndNameAndAMissingNameIsReported) {
  auto clip = test::SineClip(0.1f);
  SoundBank::Register("Tests/beep", clip);
  EXPECT_EQ(SoundBank::Load("Tests/beep"), clip);
  EXPECT_EQ(SoundBank::Find("Tests/beep"), clip);

  LogCapture log;
  Log::SetQuiet(true);
  EXPECT_EQ(SoundBank::Find("Tests/boop"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // Find stays quiet for callers with their own message
  EXPECT_EQ(SoundBank::Load("Tests/boop"), nullptr);
  EXPECT_EQ(SoundBank::Load("beep"), nullptr);  // the folder is part of the name
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound \"Tests/boop\" not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound \"beep\" not found"));
}

}  // namespace
}  // namespace td
