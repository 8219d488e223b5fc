#include "engine/platform/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace td {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// Everything the handler needs is prepared before a crash: once it runs, the heap and stdio may be
// the broken part, so it only formats into fixed buffers and calls write().
char reportPath[4096];
char reportHeader[512];
// A stack of its own, so that a stack overflow can still be reported.
alignas(16) char handlerStack[64 * 1024];

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGABRT: return "SIGABRT (aborted)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGBUS: return "SIGBUS (bus error)";
  }
  return "a fatal signal";
}

void WriteText(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

void OnFatalSignal(int sig) {
  const int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    WriteText(fd, reportHeader);
    WriteText(fd, "Signal: ");
    WriteText(fd, SignalName(sig));
    WriteText(fd, "\nBacktrace (innermost first):\n");
    void* frames[64];
    const int count = backtrace(frames, static_cast<int>(std::size(frames)));
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
  }
  WriteText(STDERR_FILENO, "\nTarmac Dash crashed with ");
  WriteText(STDERR_FILENO, SignalName(sig));
  if (fd >= 0) {
    WriteText(STDERR_FILENO, ". A report is in ");
    WriteText(STDERR_FILENO, reportPath);
    WriteText(STDERR_FILENO, " (it stays on this machine).\n");
  } else {
    WriteText(STDERR_FILENO, "; no report could be written.\n");
  }
  // The handler was reset to the default on entry: the signal, raised again, ends the process as it
  // would have without us (exit status, core dump).
  raise(sig);
}

void MentionPreviousReport(const std::filesystem::path& dir) {
  const std::filesystem::path report = dir / kCrashReportFile;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(report, ec)) return;
  const std::filesystem::path previous = dir / kPreviousCrashReportFile;
  std::filesystem::rename(report, previous, ec);
  if (ec) {
    Log::Warning("The last run crashed; its report " + report.string() + " could not be moved: " + ec.message());
    return;
  }
  Log::Notice("The last run crashed; its report is in " + previous.string() + " (nothing was sent anywhere)");
}

}  // namespace

void InstallCrashReporter(const std::string& dataDir, const std::string& buildName) {
  MentionPreviousReport(dataDir);
  const std::string path = (std::filesystem::path(dataDir) / kCrashReportFile).string();
  if (path.size() >= sizeof(reportPath)) {
    Log::Warning("The data directory's path is too long for crash reports: " + dataDir);
    return;
  }
  std::memcpy(reportPath, path.c_str(), path.size() + 1);
  const std::string header = buildName.substr(0, sizeof(reportHeader) - 2) + "\n";
  std::memcpy(reportHeader, header.c_str(), header.size() + 1);

  // backtrace() loads its unwinder on first use, which allocates: do it now, not in the handler.
  void* warmUp[1];
  backtrace(warmUp, 1);

  stack_t stack{};
  stack.ss_sp = handlerStack;
  stack.ss_size = sizeof(handlerStack);
  sigaltstack(&stack, nullptr);
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int sig : kFatalSignals) sigaction(sig, &action, nullptr);
}

}  // namespace td
