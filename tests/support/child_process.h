#pragma once
// A program run in a child process with its standard output read line by line, for the tests that
// kill a process in the middle of a save.
#include <sys/types.h>

#include <string>
#include <vector>

namespace td::test {

class ChildProcess {
 public:
  // Runs `program` with `args`; throws when the process cannot be made.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  // Kills the child if it still runs, and waits for it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next whole line of its output; empty once the output has ended.
  std::string ReadLine();
  // Sends SIGKILL and waits for the child to end; true when that signal is what ended it (it had
  // not stopped by itself).
  bool Kill();
  // Waits for the child to end by itself; its exit status, or -1 when a signal ended it.
  int Wait();

 private:
  pid_t pid = -1;
  int out = -1;
  std::string buffer;
};

}  // namespace td::test
