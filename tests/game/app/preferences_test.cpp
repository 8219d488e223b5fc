/*
 * Stores two preferences, reboots the harness, and checks that prefs.json exists in the data
 * directory and both values read back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/preference_store.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

TEST(GamePreferences, WhatTheGameStoresSurvivesQuitAndReboot) {
  GameHarness game;
  // After the first open, which stores the running version there.
  game.StepFrames(2);
  PreferenceStore::Current().SetString("originalVersion", "0.0.9");
  PreferenceStore::Current().SetInt("AntiAliasingEnabled", 0);
  game.StepFrames(2);
  game.Reboot();
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() + "/prefs.json"));
  EXPECT_EQ(PreferenceStore::Current().GetString("originalVersion"), "0.0.9");
  // The fallback is 1, so a lost entry cannot pass for the stored 0.
  EXPECT_EQ(PreferenceStore::Current().GetInt("AntiAliasingEnabled", 1), 0);
}

}  // namespace
}  // namespace td::test
