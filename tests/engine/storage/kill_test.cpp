// Kills a process that saves a preference store (kill -9) and opens what it left: always a whole
// generation, the one before the interrupted save or the one it wrote. Once at each step of a save,
// and many times at random moments of a saving loop.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "tests/engine/storage/saver_generation.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// The generation the saver reported finding, from its first line.
int LoadedGeneration(ChildProcess& saver) {
  const std::string line = saver.ReadLine();
  return line.rfind("loaded ", 0) == 0 ? std::stoi(line.substr(7)) : -2;
}

// What opening the store finds: the whole generation, or -1 for a mix; with no error and nothing
// set aside as corrupt.
int OpenedGeneration(const std::string& file) {
  LogCapture log;
  PreferenceStore store(file);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "does not parse"), 0);
  return WholeGeneration(store);
}

// "rename <new file> prefs.json", the step after which the new contents are the live ones.
bool RenamesOverTheLiveFile(const std::string& op) {
  const std::string live = " prefs.json";
  return op.rfind("rename ", 0) == 0 && op.size() > live.size() &&
         op.compare(op.size() - live.size(), live.size(), live) == 0;
}

struct PreferenceStoreKill : ::testing::Test {
  TempDir dir;
  std::string file = dir.File("prefs.json");
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override {
    Log::SetQuiet(false);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  }
};

TEST_F(PreferenceStoreKill, AKillAtEachStepOfASaveLeavesTheOldGenerationUntilTheNewFileIsRenamedIn) {
  int onDisk = 0;
  bool newFileIsLive = false;  // the operations run so far include the rename of the new file over the live one
  int stops = 0;
  for (int step = 0;; ++step) {
    ASSERT_LT(step, 40) << "the save never ended";
    SCOPED_TRACE("step " + std::to_string(step));
    ChildProcess saver(TD_PREFS_SAVER, {file, std::to_string(step)});
    ASSERT_EQ(LoadedGeneration(saver), onDisk);
    const std::string line = saver.ReadLine();
    if (line == "saved " + std::to_string(onDisk + 1)) {
      EXPECT_EQ(saver.Wait(), 0);
      break;
    }
    ASSERT_EQ(line.rfind("stopped ", 0), 0u) << line;
    ASSERT_TRUE(saver.Kill()) << "the saver ended before the kill";
    ++stops;

    const int opened = OpenedGeneration(file);
    ASSERT_EQ(opened, newFileIsLive ? onDisk + 1 : onDisk) << "killed before " << line.substr(8);
    onDisk = opened;
    const std::string op = line.substr(8);
    newFileIsLive = newFileIsLive || RenamesOverTheLiveFile(op);
  }
  EXPECT_GE(stops, 6) << "a save writes, syncs, renames twice and syncs the directory";
  EXPECT_EQ(OpenedGeneration(file), onDisk + 1) << "the save that was not killed landed";
}

TEST_F(PreferenceStoreKill, KillsAtRandomMomentsOfASavingLoopLeaveTheOldOrTheNewGeneration) {
  std::mt19937 rng(6021);
  // Each kill waits for a few saves to return, so that saves land however slow the disk, and then a
  // moment that is mostly spent in the next save.
  std::uniform_int_distribution<int> savesFirst(0, 2);
  std::uniform_int_distribution<int> delayUs(0, 2000);
  constexpr int kKills = 300;
  int onDisk = 0;
  int killsInASave = 0;  // kills that came between a "saving" line and its "saved"
  int landedUnreported = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int reported = onDisk;
    bool inSave = false;
    {
      ChildProcess saver(TD_PREFS_SAVER, {file});
      ASSERT_EQ(LoadedGeneration(saver), onDisk);
      auto readLine = [&](const std::string& line) {
        inSave = line.rfind("saving ", 0) == 0;
        if (line.rfind("saved ", 0) == 0) reported = std::stoi(line.substr(6));
      };
      for (const int saves = savesFirst(rng); reported < onDisk + saves;) {
        const std::string line = saver.ReadLine();
        ASSERT_FALSE(line.empty()) << "the saver stopped by itself: a failed save";
        readLine(line);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
      ASSERT_TRUE(saver.Kill()) << "the saver stopped by itself: a failed save";
      for (std::string line = saver.ReadLine(); !line.empty(); line = saver.ReadLine()) readLine(line);
    }
    const int opened = OpenedGeneration(file);
    ASSERT_GE(opened, 0) << "the file mixes two saves";
    // The save under way when the kill came may or may not have reached the rename.
    ASSERT_TRUE(opened == reported || (inSave && opened == reported + 1))
        << "opened " << opened << ", last reported " << reported;
    killsInASave += inSave;
    landedUnreported += opened == reported + 1;
    onDisk = opened;
  }
  EXPECT_GT(killsInASave, kKills / 2) << "too few kills came in the middle of a save";
  std::printf("%d kills, %d inside a save, %d generations saved, %d saves landed after their last report\n",
              kKills, killsInASave, onDisk, landedUnreported);
}

}  // namespace
}  // namespace td::test
