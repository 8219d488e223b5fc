/*
 * Forks and execs the game with its output sent to files in a temporary directory, then follows it
 * by polling. Running is the one place that collects the exit status, and Wait calls it until the
 * child ends or time runs out. The two profile functions stand apart from the class: they look for
 * a held lock on a data directory's lock file, whichever process holds it.
 */
#include "tests/support/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace td::test {

std::string GameBinary() { return TD_GAME_BINARY; }

GameProcess::GameProcess(std::vector<std::string> args, std::function<void()> inChild) {
  const std::string out = files.File("stdout"), err = files.File("stderr");
  args.insert(args.begin(), GameBinary());
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so they are taken only after the insert above,
  // which moves those strings.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  child = ::fork();
  if (child == 0) {
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(o, STDOUT_FILENO);
    ::dup2(e, STDERR_FILENO);
    // The test's own signal set-up must not leak into the game.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Runs after the mask is cleared, so a signal mask set by inChild lasts into the game.
    if (inChild) inChild();
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
}

GameProcess::~GameProcess() {
  // Once reaped, the pid may belong to another process, so an ended child is not signalled.
  if (child > 0 && !ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
}

void GameProcess::Signal(int signal) const { ::kill(child, signal); }

bool GameProcess::Running() {
  if (ended) return false;
  int wstatus = 0;
  // WNOHANG returns 0 while the child runs. A child can be reaped only once, so `ended` and the
  // status are kept for later calls.
  const pid_t done = ::waitpid(child, &wstatus, WNOHANG);
  if (done != child) return true;
  ended = true;
  if (WIFSIGNALED(wstatus)) {
    endedBySignal = WTERMSIG(wstatus);
    // The shell's convention: SIGKILL, signal 9, gives 128 + 9 = 137.
    exitStatus = 128 + endedBySignal;
  } else {
    exitStatus = WEXITSTATUS(wstatus);
  }
  return false;
}

bool GameProcess::Wait(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (Running()) {
    // Checked after Running, so even a zero timeout looks at the child once.
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string GameProcess::Where() const {
  const std::string proc = "/proc/" + std::to_string(child);
  return "waiting in " + ReadText(proc + "/wchan") + "\n" + ReadText(proc + "/stack") + ReadText(proc + "/status").substr(0, 200);
}

std::string GameProcess::Output() const { return ReadText(files.File("stdout")); }
std::string GameProcess::Errors() const { return ReadText(files.File("stderr")); }

bool ProfileInUse(const std::string& dataDir) {
  // Read from the kernel's list of locks: trying the lock ourselves could make a game that starts
  // at that moment find its profile in use.
  struct stat st{};
  if (::stat((dataDir + "/prefs.json.lock").c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  // The colon and the space bound the number, so inode 56 does not match a line holding ":5678 ".
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
  return false;
}

bool WaitForProfileInUse(const std::string& dataDir, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!ProfileInUse(dataDir)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace td::test
