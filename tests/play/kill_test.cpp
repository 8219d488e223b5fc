// Kill -9 of the real binary, at random moments and as its save is under way: `sim` and a headless
// race, each adding a car to the profile as it quits. After every kill a clean start must read the
// last completed save, or the one the kill interrupted if it had reached its rename, and nothing in
// between. A temporary file left behind by a kill proves that the kill landed inside a save.
//
// TD_KILL_ROUNDS sets the number of runs (a dozen by default, a few seconds); a long campaign also
// plants a directory or a FIFO at the backup's name now and then, which the game must move aside.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "tests/support/game_process.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kCars = {"Pip",     "Brickhouse", "Vesper",  "Dune Runner", "Comet",   "Kestrel",
                                        "Stiletto", "Marauder",   "Halcyon", "Goliath",     "Tempest", "Wraith"};

// The cars of the saved inventory, as a clean start reads them.
std::set<std::string> SavedCars(const std::string& dataDir, int& problems) {
  LogCapture log;
  Log::SetQuiet(true);
  PreferenceStore saved(dataDir + "/prefs.json");
  Log::SetQuiet(false);
  // A kill between a save's two renames leaves only the backup, which is read with a warning; the
  // campaign's planted files are moved aside with one. Anything else is damage.
  for (const LogLine& line : log.Lines())
    if (line.level != LogLevel::Info && line.text.find("not a regular file") == std::string::npos &&
        line.text.find("is missing; read the backup") == std::string::npos) {
      ADD_FAILURE() << line.text;
      ++problems;
    }
  std::set<std::string> cars;
  const auto record = nlohmann::json::parse(saved.GetString("PlayerInventory", "{}"), nullptr, false);
  if (record.is_object() && record.contains("cars"))
    for (const auto& car : record["cars"]) cars.insert(car.value("carAssetKey", std::string()));
  return cars;
}

bool TemporaryLeft(const std::string& dataDir) {
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (entry.path().filename().string().rfind("prefs.json.tmp", 0) == 0) return true;
  return false;
}

// Watches the data directory for the temporary file a save starts with.
class SaveWatch {
 public:
  explicit SaveWatch(const std::string& dir) : fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    inotify_add_watch(fd, dir.c_str(), IN_CREATE);
  }
  ~SaveWatch() { close(fd); }
  // True once a save's temporary file appears; false when none did before the game ended.
  bool WaitForSave(GameProcess& game) {
    alignas(inotify_event) char buffer[4096];
    while (game.Running()) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 5) <= 0) continue;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && std::string(event->name).rfind("prefs.json.tmp", 0) == 0) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  int fd;
};

TEST(KillTheGame, EveryKillLeavesTheLastCompletedSaveOrTheOneItInterrupted) {
  const char* configured = std::getenv("TD_KILL_ROUNDS");
  const int rounds = configured ? std::atoi(configured) : static_cast<int>(kCars.size());
  std::mt19937 rng(20261225);
  int kills = 0, killsInsideSaves = 0, killsAfterTheRename = 0, completed = 0, problems = 0, planted = 0;
  std::unique_ptr<TempDir> data;
  std::set<std::string> owned;  // the cars of the last save known to be on disk
  for (int round = 0; round < rounds; ++round) {
    // A new profile whenever every car is owned, so that every run still changes the save.
    if (round % kCars.size() == 0) {
      data = std::make_unique<TempDir>();
      owned.clear();
    }
    const std::string dir = data->path();
    const std::string car = kCars[round % kCars.size()];
    SCOPED_TRACE("round " + std::to_string(round) + ", " + car);
    // The long campaign's hostile disk: something that is not a file where the backup goes. Not
    // when a kill between a save's renames left the backup as the only copy of the progress.
    if (rounds > 100 && round % 7 == 3 && fs::exists(dir + "/prefs.json")) {
      fs::remove(dir + "/prefs.json.bak");
      if (round % 2) fs::create_directory(dir + "/prefs.json.bak");
      else mkfifo((dir + "/prefs.json.bak").c_str(), 0644);
      ++planted;
    }
    std::vector<std::string> args = round % 2 ? std::vector<std::string>{"race", "--headless", "--car", car,
                                                                          "--driver", "perfect", "--frames", "3"}
                                              : std::vector<std::string>{"sim", "--car", car, "--runs", "1"};
    args.insert(args.end(), {"--data-dir", dir, "--seed", std::to_string(round)});
    const int mode = round % 3;  // 0: as the save starts, 1: at a random moment, 2: no kill
    SaveWatch watch(dir);
    GameProcess game(args);
    bool killed = false;
    if (mode == 0 && watch.WaitForSave(game)) {
      // Anywhere from the temporary file's creation through its write, sync and rename.
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3)(rng) * 400));
      game.Signal(SIGKILL);
      killed = true;
    } else if (mode == 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 450)(rng)));
      game.Signal(SIGKILL);
      killed = true;
    }
    ASSERT_TRUE(game.Wait()) << game.Where() << game.Errors();
    const bool finished = !game.killedBy(SIGKILL);
    if (finished) {
      EXPECT_EQ(game.status(), 0) << game.Errors();
    }
    const bool insideSave = killed && !finished && TemporaryLeft(dir);

    std::set<std::string> before = owned, after = owned;
    after.insert(car);
    const std::set<std::string> loaded = SavedCars(dir, problems);
    ASSERT_EQ(problems, 0) << "a clean start found a damaged save";
    if (finished) {
      EXPECT_EQ(loaded, after);
      ++completed;
    } else if (insideSave) {
      EXPECT_EQ(loaded, before) << "a save cut short before its rename left its changes";
    } else {
      EXPECT_TRUE(loaded == before || loaded == after);
      if (killed && mode == 0 && loaded == after) ++killsAfterTheRename;
    }
    EXPECT_FALSE(TemporaryLeft(dir)) << "the clean start did not clear the killed save's temporary file";
    kills += !finished;
    killsInsideSaves += insideSave;
    owned = loaded;
    if ((round + 1) % 100 == 0)
      std::printf("%d runs so far: %d killed (%d inside a save), %d completed\n", round + 1, kills, killsInsideSaves,
                  completed);
  }
  // Kills aimed at the save that never landed inside one would prove nothing about it.
  EXPECT_GT(killsInsideSaves, 0);
  std::printf("%d runs: %d killed (%d inside a save, %d after its rename), %d completed, %d hostile files\n", rounds,
              kills, killsInsideSaves, killsAfterTheRename, completed, planted);
}

}  // namespace
}  // namespace td::test
