// What a flaky disk or a hostile user puts in the store's way: files that cannot be read, things at
// its names that are not files, values nested without end, a second game on the same profile, and
// temporary files left by saves that were killed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

using test::ReadText;
using test::WriteText;

struct StoreHazards : ::testing::Test {
  TempDir dir;
  std::string file = dir.File("prefs.json");
  LogCapture log;
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  // The live file holds a player's progress, the backup the save before it.
  void SaveTwoGenerations() {
    PreferenceStore store(file);
    store.SetString("Wallet", "first");
    ASSERT_TRUE(store.Save());
    store.SetString("Wallet", "54321 cash, three cars");
    ASSERT_TRUE(store.Save());
  }
  // Saves of a game that goes on: enough to have destroyed anything left at the store's names.
  void PlayOnAndSave() {
    PreferenceStore store(file);
    store.SetInt("round", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("round", 2);
    ASSERT_TRUE(store.Save());
    store.SetInt("round", 3);
    ASSERT_TRUE(store.Save());
  }
};

TEST_F(StoreHazards, AnUnreadableLiveFileIsKeptAsideAndOutlivesTheSavesAfterIt) {
  SaveTwoGenerations();
  const std::string progress = ReadText(file);
  // The kernel's own EIO for root, which reads through any permission; EACCES for everyone else.
  const bool root = ::geteuid() == 0;
  if (root) {
    fs::rename(file, dir.File("real"));
    fs::create_symlink("/proc/self/mem", file);
  } else {
    ::chmod(file.c_str(), 0);
  }
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("Wallet"), "first");
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be read"), 1);
  }
  ASSERT_TRUE(fs::exists(fs::symlink_status(file + ".corrupt-1")));
  PlayOnAndSave();
  if (root) {
    EXPECT_EQ(fs::read_symlink(file + ".corrupt-1"), "/proc/self/mem");
  } else {
    ::chmod((file + ".corrupt-1").c_str(), 0644);
    EXPECT_EQ(ReadText(file + ".corrupt-1"), progress);
  }
}

TEST_F(StoreHazards, WhatIsNotARegularFileAtTheStoresNamesIsMovedAsideWithoutBlocking) {
  struct Case {
    const char* name;
    std::function<void(const std::string& dirPath)> plant;
    const char* planted;  // the name it stood at
  };
  const Case cases[] = {
      {"a directory at the live name", [](const std::string& d) { fs::create_directory(d + "/prefs.json"); },
       "prefs.json"},
      {"a directory at the backup name", [](const std::string& d) { fs::create_directory(d + "/prefs.json.bak"); },
       "prefs.json.bak"},
      // Opening a FIFO for reading waits for a writer unless asked not to.
      {"a FIFO at the live name", [](const std::string& d) { ::mkfifo((d + "/prefs.json").c_str(), 0644); },
       "prefs.json"},
      {"a FIFO at the backup name", [](const std::string& d) { ::mkfifo((d + "/prefs.json.bak").c_str(), 0644); },
       "prefs.json.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    log.Clear();
    SaveTwoGenerations();
    fs::remove(dir.File(c.planted));
    c.plant(dir.path());
    const auto kind = fs::symlink_status(dir.File(c.planted)).type();
    {
      PreferenceStore store(file);
      // With the live name taken, the backup is what is left of the progress.
      EXPECT_EQ(store.GetString("Wallet"), std::string(c.planted) == "prefs.json" ? "first" : "54321 cash, three cars");
    }
    PlayOnAndSave();
    EXPECT_EQ(fs::symlink_status(dir.File(std::string(c.planted) + ".corrupt-1")).type(), kind);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(fs::is_regular_file(file + ".bak"));
    EXPECT_GE(log.Count(LogLevel::Warning, "not a regular file") + log.Count(LogLevel::Error, "cannot be read"), 1);
  }
}

TEST_F(StoreHazards, ADirectoryThatAppearsWhileTheGameRunsIsMovedAsideAtTheNextSave) {
  SaveTwoGenerations();
  PreferenceStore store(file);
  fs::remove(file + ".bak");
  fs::create_directory(file + ".bak");
  store.SetString("Wallet", "third");
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(fs::is_directory(file + ".bak.corrupt-1"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "moved aside"), 1);
  store.SetString("Wallet", "fourth");
  EXPECT_TRUE(store.Save());
  EXPECT_NE(ReadText(file + ".bak").find("third"), std::string::npos);
}

TEST_F(StoreHazards, AValueNestedWithoutEndIsDroppedAndTheFileKeptAsideSoSavingGoesOn) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  const std::string text = "{\"Wallet\":\"54321\",\"Deep\":" + deep + ",\"AtTheLimit\":" +
                           nested(PreferenceStore::kMaxNesting) + ",\"OneTooDeep\":" +
                           nested(PreferenceStore::kMaxNesting + 1) + "}";
  WriteText(file, text);
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("Wallet"), "54321");
    EXPECT_FALSE(store.HasKey("Deep"));
    EXPECT_FALSE(store.HasKey("OneTooDeep"));
    EXPECT_TRUE(store.HasKey("AtTheLimit"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "levels deep and is dropped"), 2);
    EXPECT_EQ(ReadText(file + ".corrupt-1"), text);
    store.SetString("Wallet", "54322");
    EXPECT_TRUE(store.Save());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetString("Wallet"), "54322");
  EXPECT_TRUE(store.HasKey("AtTheLimit"));
  EXPECT_FALSE(store.HasKey("Deep"));
}

TEST_F(StoreHazards, ASecondStoreOnAProfileInUseReadsButNeverWrites) {
  SaveTwoGenerations();
  const std::string before = ReadText(file);
  auto first = std::make_unique<PreferenceStore>(file);
  {
    PreferenceStore second(file);
    EXPECT_TRUE(second.inUseElsewhere());
    EXPECT_EQ(second.GetString("Wallet"), "54321 cash, three cars");
    second.SetString("Wallet", "the second game's");
    EXPECT_FALSE(second.Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot save preferences to " + file + ": the profile is in use by another game"), 1);
    EXPECT_EQ(ReadText(file), before);
  }
  first->SetString("Wallet", "the first game's");
  EXPECT_TRUE(first->Save());
  first.reset();
  // The profile is free again once its game has closed it.
  PreferenceStore next(file);
  EXPECT_FALSE(next.inUseElsewhere());
  EXPECT_EQ(next.GetString("Wallet"), "the first game's");
}

TEST_F(StoreHazards, TemporaryFilesOfKilledSavesAreRemovedAndEverySaveUsesItsOwn) {
  SaveTwoGenerations();
  WriteText(file + ".tmp", "left by an older game");
  WriteText(file + ".tmp-Ab12Cd", "left by a killed save");
  PreferenceStore store(file);
  EXPECT_FALSE(fs::exists(file + ".tmp"));
  EXPECT_FALSE(fs::exists(file + ".tmp-Ab12Cd"));
  store.SetString("Wallet", "third");
  EXPECT_TRUE(store.Save());
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(StoreHazards, AValueKeptAsideIsSavedOnceUnderItsOwnKey) {
  {
    PreferenceStore store(file);
    store.SetString("Wallet", "lots");
    EXPECT_EQ(store.KeepAside("Wallet"), "Wallet.corrupt-1");
    // Keeping the same value again (the repair did not reach a save) makes no second copy.
    EXPECT_EQ(store.KeepAside("Wallet"), "Wallet.corrupt-1");
    store.SetString("Wallet", "more");
    EXPECT_EQ(store.KeepAside("Wallet"), "Wallet.corrupt-2");
    EXPECT_EQ(store.KeepAside("missing"), "");
    EXPECT_TRUE(store.Save());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetString("Wallet.corrupt-1"), "lots");
  EXPECT_EQ(store.GetString("Wallet.corrupt-2"), "more");
}

}  // namespace
}  // namespace td
