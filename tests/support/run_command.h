#pragma once
// Runs a shell command line and collects what it printed (stdout and stderr together), for tests
// that start the built or installed game as a player would.
#include <string>

namespace td::test {

struct CommandResult {
  int exitCode = -1;    // -1 when the command did not exit normally
  std::string output;
};

CommandResult RunCommand(const std::string& commandLine);

}  // namespace td::test
