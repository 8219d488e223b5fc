// The order of a save's file operations, seen through recording file operations: no kill can show a
// sync left out, but the order can. And a save that fails at any step keeps the old contents.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "tests/support/recording_file_ops.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// A data directory whose live file holds the wallet "second" and whose backup holds "first".
struct TwoSaves {
  TempDir dir;
  std::string file = dir.File("prefs.json");
  RecordingFileOps files{dir.path()};
  TwoSaves() {
    PreferenceStore earlier(file);
    earlier.SetString("Wallet", "first");
    earlier.Save();
    earlier.SetString("Wallet", "second");
    earlier.Save();
  }
};

// An operation with the name of the file the save made for its new contents written as "NEW", so
// that a table need not know how the store names it.
std::string WithNewFile(std::string op, const std::string& newFile) {
  if (newFile.empty()) return op;
  for (size_t at; (at = op.find(newFile)) != std::string::npos;) op.replace(at, newFile.size(), "NEW");
  return op;
}

// The operations of a save, with the new file written as "NEW".
struct SaveWatcher {
  std::string newFile;
  std::string Line(const std::string& op) {
    if (op.rfind("create ", 0) == 0) newFile = op.substr(7);
    return WithNewFile(op, newFile);
  }
};

// The wallet a file holds, read as plain JSON: a second store on the directory would be a second
// player of this profile.
std::string Held(const std::string& file) {
  if (!fs::exists(file)) return "(missing)";
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  return j.is_object() && j.contains("Wallet") && j["Wallet"].is_string() ? j["Wallet"].get<std::string>()
                                                                          : "(no wallet)";
}

std::set<std::string> FilesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

struct SaveOrder : ::testing::Test {
  LogCapture log;
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
};

TEST_F(SaveOrder, TheNewFileIsSyncedBeforeTheRenamesAndTheDirectoryAfter) {
  TwoSaves data;
  PreferenceStore store(data.file, data.files);
  store.SetString("Wallet", "third");
  data.files.Clear();
  ASSERT_TRUE(store.Save());
  SaveWatcher watch;
  std::vector<std::string> ops;
  for (const std::string& op : data.files.Ops()) ops.push_back(watch.Line(op));
  const std::vector<std::string> expected = {
      "create NEW", "write NEW", "fsync NEW", "close NEW",
      "rename prefs.json prefs.json.bak", "rename NEW prefs.json",
      "open <dir>", "fsync <dir>", "close <dir>",
  };
  EXPECT_EQ(ops, expected);
  EXPECT_EQ(watch.newFile.find('/'), std::string::npos) << "the new file is made in the data directory";
  EXPECT_EQ(Held(data.file), "third");
  EXPECT_EQ(Held(data.file + ".bak"), "second");
  EXPECT_EQ(log.Lines().size(), 0u);

  data.files.Clear();
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(data.files.Ops().empty()) << "a save with nothing changed touches no file";
}

struct FailedStep {
  const char* op;  // the operation made to fail
  bool reported;   // whether the save reports the failure
  const char* live;
  const char* backup;
};

TEST_F(SaveOrder, ASaveFailingAtAnyStepKeepsTheOldContentsAndTheNextSaveWrites) {
  const FailedStep steps[] = {
      {"create NEW", true, "second", "first"},
      {"write NEW", true, "second", "first"},
      {"fsync NEW", true, "second", "first"},
      {"close NEW", true, "second", "first"},
      {"rename prefs.json prefs.json.bak", true, "second", "first"},
      // Opening the store now reads the backup, which holds the old contents.
      {"rename NEW prefs.json", true, "(missing)", "second"},
      // The new contents are in place but not known to be durable.
      {"open <dir>", true, "third", "second"},
      {"fsync <dir>", true, "third", "second"},
      // The directory is synced: failing to close it loses nothing.
      {"close <dir>", false, "third", "second"},
  };
  for (const FailedStep& step : steps) {
    SCOPED_TRACE(step.op);
    log.Clear();
    TwoSaves data;
    PreferenceStore store(data.file, data.files);
    store.SetString("Wallet", "third");
    const std::set<std::string> before = FilesIn(data.dir.path());
    SaveWatcher watch;
    int failed = 0;
    data.files.before = [&](const std::string& op) {
      if (watch.Line(op) != step.op || failed++ > 0) return 0;
      return EIO;
    };
    EXPECT_EQ(store.Save(), !step.reported);
    data.files.before = nullptr;
    EXPECT_EQ(failed, 1) << "the save did not come to this step";
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot save preferences to " + data.file), step.reported ? 1 : 0);
    EXPECT_EQ(Held(data.file), step.live);
    EXPECT_EQ(Held(data.file + ".bak"), step.backup);
    EXPECT_EQ(store.GetString("Wallet"), "third") << "the game goes on with its values";
    for (const std::string& name : FilesIn(data.dir.path())) EXPECT_TRUE(before.count(name)) << name << " is left behind";

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Held(data.file), "third");
  }
}

}  // namespace
}  // namespace td::test
