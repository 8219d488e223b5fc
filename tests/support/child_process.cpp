/*
 * Starts a program with its standard output joined to a pipe, so a test can follow its lines and
 * stop it at a chosen point. The constructor forks and keeps the read end, on which ReadLine
 * blocks. Kill and Wait both reap the child and clear pid, so whichever runs first takes the exit
 * status.
 */
#include "tests/support/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace td::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for " + program);
  pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot start " + program);
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  // The parent's write end is closed first: read reports the end only once no process holds one
  // open.
  out = fds[0];
}

ChildProcess::~ChildProcess() {
  if (pid > 0) Kill();
  ::close(out);
}

std::string ChildProcess::ReadLine() {
  for (;;) {
    // Text after the newline stays for the next call: "ab\nc" returns "ab" and keeps "c".
    const size_t end = buffer.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t n = ::read(out, chunk, sizeof chunk);
    if (n <= 0) return {};
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

bool ChildProcess::Kill() {
  if (pid <= 0) return false;
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
  // A child that exited before the signal still reports its own exit status, which gives false.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::Wait() {
  if (pid <= 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace td::test
