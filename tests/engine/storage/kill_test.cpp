#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/storage/saver_generation.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Runs the saver, kills it with SIGKILL after `delay`, and returns the highest generation it
// reported saved (or `previous` when it reported none).
int RunSaverAndKill(const std::string& file, std::chrono::microseconds delay, int previous) {
  int fds[2];
  if (::pipe(fds) != 0) return -2;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl(TD_PREFS_SAVER, TD_PREFS_SAVER, file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  ::usleep(static_cast<useconds_t>(delay.count()));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  if (!WIFSIGNALED(status)) return -3;  // it stopped by itself: a failed load or save
  int last = previous;
  for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    last = std::stoi(out.substr(start, end - start));
  return last;
}

TEST(PreferenceStoreKill, SavingKilledAtRandomMomentsLeavesTheOldOrTheNewContents) {
  TempDir dir;
  const std::string file = dir.File("prefs.json");
  std::mt19937 rng(6021);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  constexpr int kKills = 300;
  int onDisk = 0;
  int inFlightLanded = 0;
  Log::SetQuiet(true);
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const int acknowledged = RunSaverAndKill(file, std::chrono::microseconds(delayUs(rng)), onDisk);
    ASSERT_GE(acknowledged, onDisk);

    LogCapture log;
    PreferenceStore store(file);
    const int loaded = WholeGeneration(store);
    ASSERT_GE(loaded, 0) << "the file mixes two saves";
    // The save under way when the kill came may or may not have reached the rename.
    ASSERT_TRUE(loaded == acknowledged || loaded == acknowledged + 1)
        << "loaded " << loaded << ", last reported " << acknowledged;
    ASSERT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_EQ(log.Count(LogLevel::Warning, "does not parse"), 0);
    inFlightLanded += loaded == acknowledged + 1;
    onDisk = loaded;
  }
  Log::SetQuiet(false);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  std::printf("%d kills, %d generations saved, %d saves landed after their last report\n", kKills, onDisk,
              inFlightLanded);
}

}  // namespace
}  // namespace td::test
