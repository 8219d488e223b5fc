// The real binary as a player's system sees it: quit signals in every mode, a final save that
// fails, and a second game on a profile in use.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "tests/support/game_process.h"

namespace td::test {
namespace {

// The car keys of the saved inventory, as one text ("Pip" appears in it once it is owned).
std::string SavedInventory(const std::string& dataDir) {
  LogCapture log;
  Log::SetQuiet(true);
  PreferenceStore saved(dataDir + "/prefs.json");
  Log::SetQuiet(false);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  return saved.GetString("PlayerInventory");
}

std::vector<std::string> WithData(std::vector<std::string> args, const std::string& dataDir) {
  args.push_back("--data-dir");
  args.push_back(dataDir);
  return args;
}

TEST(QuitSignals, IntTermAndHupQuitCleanlyAndSaveInEveryMode) {
  struct Mode {
    const char* name;
    std::vector<std::string> args;  // races the car Comet until told to stop
    bool interrupted;               // the run's work was cut short: the status says so
  };
  const Mode modes[] = {
      {"headless", {"race", "--headless", "--car", "Comet", "--driver", "perfect"}, false},
      {"windowed", {"race", "--car", "Comet", "--driver", "perfect"}, false},
      {"sim", {"sim", "--car", "Comet", "--runs", "100000"}, true},
  };
  for (const Mode& mode : modes)
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(mode.name) + " " + strsignal(signal));
      TempDir data;
      GameProcess game(WithData(mode.args, data.path()));
      ASSERT_TRUE(WaitForProfileInUse(data.path())) << game.Errors();
      game.Signal(signal);
      ASSERT_TRUE(game.Wait());
      EXPECT_FALSE(game.killedBy(signal)) << "the signal ended the game instead of asking it to quit";
      EXPECT_EQ(game.status(), mode.interrupted ? 128 + signal : 0) << game.Errors();
      EXPECT_NE(SavedInventory(data.path()).find("\"Comet\""), std::string::npos) << "nothing was saved";
    }
}

TEST(FailedSaves, AFinalSaveThatFailsIsAnErrorLineAndANonZeroExit) {
  // A disk that is all but full: no file may grow past 1 KB, a save is several.
  auto fullDisk = [] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  };
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"sim", "--car", "Pip", "--runs", "1"},
           {"race", "--headless", "--car", "Pip", "--driver", "perfect", "--frames", "5"},
       }) {
    SCOPED_TRACE(args[0]);
    TempDir data;
    GameProcess game(WithData(args, data.path()), fullDisk);
    ASSERT_TRUE(game.Wait());
    EXPECT_EQ(game.status(), 1);
    EXPECT_NE(game.Errors().find("Cannot save preferences to"), std::string::npos) << game.Errors();
    EXPECT_NE(game.Errors().find("could not be saved as it quit"), std::string::npos) << game.Errors();
  }
}

TEST(OneGamePerProfile, ASecondGameSaysTheProfileIsInUseAndExitsNonZero) {
  TempDir data;
  GameProcess first(WithData({"race", "--headless", "--car", "Comet", "--driver", "perfect"}, data.path()));
  ASSERT_TRUE(WaitForProfileInUse(data.path()));
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--headless", "--frames", "1"}, {"sim", "--car", "Pip", "--runs", "1"}}) {
    GameProcess second(WithData(args, data.path()));
    ASSERT_TRUE(second.Wait());
    EXPECT_EQ(second.status(), 1);
    EXPECT_NE(second.Errors().find("is in use by another Tarmac Dash"), std::string::npos) << second.Errors();
  }
  EXPECT_TRUE(first.Running());
  first.Signal(SIGTERM);
  ASSERT_TRUE(first.Wait());
  EXPECT_EQ(first.status(), 0);
  // The second game's car never reached the save; the first one's did.
  const std::string saved = SavedInventory(data.path());
  EXPECT_NE(saved.find("\"Comet\""), std::string::npos);
  EXPECT_EQ(saved.find("\"Pip\""), std::string::npos);
  GameProcess after(WithData({"--headless", "--frames", "1"}, data.path()));
  ASSERT_TRUE(after.Wait());
  EXPECT_EQ(after.status(), 0) << after.Errors();
}

}  // namespace
}  // namespace td::test
