/*
 * Saves and reopens preference stores on real files in a temporary directory, then damages,
 * removes or blocks those files and checks what the next store reads. A save moves the live file
 * to the backup name before the new contents take its place, so a store that finds the live file
 * bad or missing falls back one generation. The captured log tells a silent opening or save from
 * one that warned or failed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

using test::ReadText;
using test::WriteText;

struct PreferenceStoreTest : ::testing::Test {
  TempDir dir;
  std::string file = dir.File("prefs.json");
  LogCapture log;
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  // Two saved generations: the live file holds "second", the backup "first".
  void SaveTwoGenerations() {
    // Closed when this helper returns, so the store a test opens afterwards is alone on the
    // profile and may save.
    PreferenceStore store(file);
    store.SetString("Wallet", "first");
    store.SetInt("generation", 1);
    ASSERT_TRUE(store.Save());
    store.SetString("Wallet", "second");
    store.SetInt("generation", 2);
    ASSERT_TRUE(store.Save());
  }
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndReopen) {
  {
    PreferenceStore store(file);
    store.SetString("Wallet", R"({"softCurrencyValue":17000,"premiumCurrencyValue":100})");
    store.SetString("empty", "");
    store.SetInt("AntiAliasingEnabled", 1);
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    store.SetInt("negative", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    store.SetString("gone", "x");
    store.SetString("type changes", "text");
    store.SetInt("type changes", 5);
    store.DeleteKey("gone");
    EXPECT_TRUE(store.Save());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetString("Wallet"), R"({"softCurrencyValue":17000,"premiumCurrencyValue":100})");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetInt("AntiAliasingEnabled", 7), 1);
  EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetInt("type changes"), 5);
  EXPECT_FALSE(store.HasKey("gone"));
  // A missing key, or one of another type, gives the default.
  EXPECT_EQ(store.GetString("missing", "d"), "d");
  EXPECT_EQ(store.GetInt("Wallet", 3), 3);
  EXPECT_EQ(store.GetFloat("AntiAliasingEnabled", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("volume", "d"), "d");
  store.DeleteAll();
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(PreferenceStore(file).HasKey("Wallet"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreTest, AnIntAndAnEqualFloatAreDifferentValuesThroughASaveAndReopen) {
  {
    PreferenceStore store(file);
    store.SetInt("int to float", 1);
    store.SetFloat("float to int", 1.0f);
    ASSERT_TRUE(store.Save());
    // Each key now changes its type while its number stays equal. A store that compared 1 with
    // 1.0f to see whether anything changed would skip this write, and the getters below would find
    // the old types.
    store.SetFloat("int to float", 1.0f);
    store.SetInt("float to int", 1);
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetFloat("int to float", 0.5f), 1.0f);
  EXPECT_EQ(store.GetInt("int to float", 7), 7);
  EXPECT_EQ(store.GetInt("float to int", 7), 1);
  EXPECT_EQ(store.GetFloat("float to int", 0.5f), 0.5f);
}

TEST_F(PreferenceStoreTest, AFirstStartIsEmptyAndQuiet) {
  PreferenceStore store(file);
  EXPECT_FALSE(store.HasKey("Wallet"));
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreTest, SaveKeepsThePreviousGenerationAsBackup) {
  SaveTwoGenerations();
  EXPECT_EQ(PreferenceStore(file).GetString("Wallet"), "second");
  EXPECT_EQ(PreferenceStore(file + ".bak").GetString("Wallet"), "first");
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(PreferenceStoreTest, ABadFileIsSetAsideAndTheBackupRead) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& good)> corrupt;
  };
  // The garbage passes an explicit length because the zero byte inside it would otherwise end the
  // string. The last entry is valid JSON, so parsing alone is not enough to accept a file.
  const Case cases[] = {
      {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"garbage", [](const std::string&) { return std::string("\x7f\x45LF\x00\xff junk", 12); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"not an object", [](const std::string&) { return std::string("[\"Wallet\",\"second\"]"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory for each case makes the set-aside numbers start at 1 again, and the
    // cleared log keeps the counts below to this case.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    log.Clear();
    SaveTwoGenerations();
    const std::string bad = c.corrupt(ReadText(file));
    WriteText(file, bad);

    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("Wallet"), "first");
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not parse"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_TRUE(fs::exists(file + ".corrupt-1"));
    EXPECT_EQ(ReadText(file + ".corrupt-1"), bad);
    // The next save puts a good live file back even though nothing changed.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetString("Wallet"), "first");
  }
}

TEST_F(PreferenceStoreTest, ALaterBadFileDoesNotReplaceAnEarlierSetAsideOne) {
  SaveTwoGenerations();
  WriteText(file, "first bad");
  {
    PreferenceStore store(file);
    // The bad live file is already set aside as corrupt-1 and "first" was read from the backup.
    // Saving "third" finds no live file to move, so the backup keeps "first", which is what the
    // second bad file falls back to.
    store.SetString("Wallet", "third");
    ASSERT_TRUE(store.Save());
  }
  WriteText(file, "second bad");
  EXPECT_EQ(PreferenceStore(file).GetString("Wallet"), "first");
  EXPECT_EQ(ReadText(file + ".corrupt-1"), "first bad");
  EXPECT_EQ(ReadText(file + ".corrupt-2"), "second bad");
}

TEST_F(PreferenceStoreTest, NeitherFileParsesStartsEmptyWithAnErrorAndKeepsBoth) {
  SaveTwoGenerations();
  WriteText(file, "{\"Wallet\":");
  WriteText(file + ".bak", "nonsense");
  PreferenceStore store(file);
  EXPECT_FALSE(store.HasKey("Wallet"));
  EXPECT_EQ(log.Count(LogLevel::Error, "starting with empty preferences"), 1);
  // Numbers are counted for each name separately, so both files get 1.
  EXPECT_EQ(ReadText(file + ".corrupt-1"), "{\"Wallet\":");
  EXPECT_EQ(ReadText(file + ".bak.corrupt-1"), "nonsense");
}

TEST_F(PreferenceStoreTest, AMissingLiveFileFallsBackToTheBackup) {
  // What a kill between the two renames of a save leaves behind.
  SaveTwoGenerations();
  fs::remove(file);
  EXPECT_EQ(PreferenceStore(file).GetString("Wallet"), "first");
  EXPECT_EQ(log.Count(LogLevel::Warning, "is missing"), 1);
}

// ---- Saves that cannot be written ----

// Makes a directory refuse new files, even for root (which ignores a read-only mode): the
// immutable attribute is used where the mode alone does not stop us.
class ReadOnlyDirectory {
 public:
  // Takes away the write permission, probes whether that was enough, and only otherwise tries the
  // immutable attribute. That can fail too, so callers must ask Active() before relying on the
  // fault.
  explicit ReadOnlyDirectory(const std::string& path) : dir(path) {
    ::chmod(dir.c_str(), 0555);
    if (Active()) return;
    fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // The present flags are read first and one bit added, since setting them replaces the whole
    // set.
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  // The attribute has to go before the mode is restored, because an immutable directory refuses
  // chmod as well.
  ~ReadOnlyDirectory() {
    if (immutable) {
      int flags = 0;
      ::ioctl(fd, FS_IOC_GETFLAGS, &flags);
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      immutable = false;
    }
    if (fd >= 0) ::close(fd);
    fd = -1;
    ::chmod(dir.c_str(), 0755);
  }
  // Tries to create a file instead of looking at the mode, which root ignores. Any failure to open
  // counts as a refusal; a probe file that was made is removed again.
  bool Active() const {
    const std::string probe = dir + "/probe";
    const int f = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (f < 0) return true;
    ::close(f);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  std::string dir;
  int fd = -1;
  bool immutable = false;
};

// Saves a change while the fault that `makeFault` sets up stops writes, then again once it is gone.
// `makeFault` gives nothing when the file system lets us write anyway.
void ExpectFailedSaveThenRecovery(PreferenceStoreTest& t, const std::function<std::shared_ptr<void>()>& makeFault) {
  PreferenceStore store(t.file);
  store.SetString("Wallet", "old");
  ASSERT_TRUE(store.Save());
  const std::string before = ReadText(t.file);
  store.SetString("Wallet", "new, and long enough not to fit in a few bytes");
  {
    // Owns the fault: leaving this block destroys it and lets writes through again, so the
    // recovering save must come after the block.
    const std::shared_ptr<void> fault = makeFault();
    if (!fault) GTEST_SKIP() << "this file system lets us write anyway";
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(t.log.Count(LogLevel::Error, "Cannot save preferences to " + t.file), 1);
    // The game goes on with its values in memory; the file still holds the old save.
    EXPECT_EQ(store.GetString("Wallet"), "new, and long enough not to fit in a few bytes");
    EXPECT_EQ(ReadText(t.file), before);
  }
  // Nothing was set since the failure, and a save without changes writes nothing, so this passes
  // only if the failed save left its change pending.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(t.file).GetString("Wallet"), "new, and long enough not to fit in a few bytes");
  EXPECT_FALSE(fs::exists(t.file + ".tmp"));
}

TEST_F(PreferenceStoreTest, SaveIntoAReadOnlyDirectoryFailsAndALaterOneSucceeds) {
  ExpectFailedSaveThenRecovery(*this, [this]() -> std::shared_ptr<void> {
    auto readOnly = std::make_shared<ReadOnlyDirectory>(dir.path());
    // Returning null drops the last reference, which restores the directory before the test is
    // skipped. A shared_ptr<void> still runs the right destructor, as its deleter was fixed at
    // creation.
    return readOnly->Active() ? readOnly : nullptr;
  });
}

TEST_F(PreferenceStoreTest, SaveOnAFullDiskFailsWithoutTouchingTheFileAndALaterOneSucceeds) {
  ExpectFailedSaveThenRecovery(*this, [] { return std::make_shared<test::FullDisk>(); });
}

// Without a path, values live in memory only, and Save must say so by returning false.
TEST_F(PreferenceStoreTest, InMemoryStoreNeverClaimsToHaveSaved) {
  PreferenceStore store;
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.Save());
}

}  // namespace
}  // namespace td
