#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/preference_store.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

TEST(GamePreferences, WhatTheGameStoresSurvivesQuitAndReboot) {
  GameHarness game;
  PreferenceStore::Current().SetString("PlayerSettingsManager", R"({"soundEnabled":false})");
  PreferenceStore::Current().SetInt("AntiAliasingEnabled", 0);
  game.StepFrames(2);
  game.Reboot();
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() + "/prefs.json"));
  EXPECT_EQ(PreferenceStore::Current().GetString("PlayerSettingsManager"), R"({"soundEnabled":false})");
  EXPECT_EQ(PreferenceStore::Current().GetInt("AntiAliasingEnabled", 1), 0);
}

}  // namespace
}  // namespace td::test
