// Kills a game that saves in a loop at random moments (kill -9) and loads what it left: every load
// must succeed and hold the state of the save before the kill or of the one it interrupted.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// The helper's output, line by line.
class Helper {
 public:
  explicit Helper(const std::string& dataDir) {
    const std::string content = std::string(std::getenv("TD_SOURCE_DIR")) + "/content";
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execl(TD_SAVE_LOOP, TD_SAVE_LOOP, content.c_str(), dataDir.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
  }
  ~Helper() {
    close(out);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  // The next whole line; empty at the end of the output.
  std::string ReadLine() {
    for (;;) {
      const size_t end = buffer.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t n = read(out, chunk, sizeof chunk);
      if (n <= 0) return {};
      buffer.append(chunk, static_cast<size_t>(n));
    }
  }
  void Kill() { kill(pid, SIGKILL); }

 private:
  pid_t pid = -1;
  int out = -1;
  std::string buffer;
};

TEST(SaveKill, EveryLoadAfterAKillHoldsTheSaveBeforeOrTheInterruptedOne) {
  constexpr int kKills = 300;
  TempDir dir;
  std::mt19937 rng(20260601);
  // A save syncs the file and the directory (1 to 12 ms here); the kills spread over boot and the
  // first saves.
  std::uniform_int_distribution<int> delayMicros(0, 10000);
  int known = 0;           // the counter of the last save known to have returned
  int interrupted = 0;     // loads that found the save the kill interrupted
  for (int k = 0; k < kKills; ++k) {
    Helper helper(dir.path());
    std::istringstream loaded(helper.ReadLine());
    std::string word;
    int cash = -1, gems = -2, opens = -3, cap = -4;
    loaded >> word >> cash >> gems >> opens >> cap;
    ASSERT_EQ(word, "loaded") << "kill " << k << ": the game did not boot";
    ASSERT_TRUE(cash == gems && gems == opens && opens == cap)
        << "kill " << k << ": records from different saves: " << cash << " " << gems << " " << opens << " " << cap;
    ASSERT_TRUE(cash == known || cash == known + 1) << "kill " << k << ": loaded " << cash << ", last save " << known;
    if (cash == known + 1) ++interrupted;
    known = cash;

    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    helper.Kill();
    for (std::string line = helper.ReadLine(); !line.empty(); line = helper.ReadLine())
      if (line.rfind("saved ", 0) == 0) known = std::stoi(line.substr(6));
  }
  GameOptions options;
  options.dataDir = dir.path();
  GameHarness game(options);
  const int cash = Managers::GetManager<Wallet>()->softCurrency->Value() - 17000;
  EXPECT_TRUE(cash == known || cash == known + 1);
  std::printf("%d kills: %d saves returned, %d loads found the save the kill interrupted\n", kKills, known,
              interrupted);
}

}  // namespace
}  // namespace td::test
