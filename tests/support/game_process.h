#pragma once
// The real tarmacdash binary run as a child process, for tests of what only a process shows: exit
// statuses, signals, kills, two games at once. Output goes to files read after the fact, so a
// chatty child can never block on a full pipe.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace td::test {

class GameProcess {
 public:
  // Starts `tarmacdash args...`; `inChild` runs in the child just before the exec (limits, masks).
  explicit GameProcess(std::vector<std::string> args, std::function<void()> inChild = {});
  // A child still running is killed.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return child; }
  void Signal(int signal) const;
  // Waits for the end; false on timeout (the child goes on).
  bool Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
  bool Running();

  // After Wait: the exit status, or 128 + the signal that ended it.
  int status() const { return exitStatus; }
  bool killedBy(int signal) const { return endedBySignal == signal; }
  std::string Output() const;
  std::string Errors() const;
  // Where a child that does not end is waiting, from the kernel (for the failure message).
  std::string Where() const;

 private:
  TempDir files;
  pid_t child = -1;
  int exitStatus = -1;
  int endedBySignal = 0;
  bool ended = false;
};

// The binary under test.
std::string GameBinary();
// Whether a game holds the profile in dataDir (its lock is taken).
bool ProfileInUse(const std::string& dataDir);
// Waits until a game holds the profile; false when none did within the timeout.
bool WaitForProfileInUse(const std::string& dataDir, std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace td::test
