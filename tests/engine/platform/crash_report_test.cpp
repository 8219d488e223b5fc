#include "engine/platform/crash_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Fatal {
  int signal;
  const char* name;
  void (*crash)();
};

// The two ways the game dies in practice: a bad pointer, and a failed check that aborts. Each must
// leave a report with the build's name, the signal and a backtrace, name the report on stderr, and
// still end the process by the signal itself; the next start mentions the report once and only once.
TEST(CrashReport, AFatalSignalLeavesAReportTheNextStartMentionsOnce) {
  const Fatal cases[] = {
      {SIGSEGV, "SIGSEGV", [] { std::raise(SIGSEGV); }},
      {SIGABRT, "SIGABRT", [] { std::abort(); }},
  };
  for (const Fatal& fatal : cases) {
    SCOPED_TRACE(fatal.name);
    TempDir dir;
    EXPECT_EXIT(
        {
          InstallCrashReporter(dir.path(), "tarmacdash 9.8.7 (commit 0123abcd)");
          fatal.crash();
        },
        testing::KilledBySignal(fatal.signal),
        std::string("crashed with ") + fatal.name + ".*" + dir.File(kCrashReportFile) + ".*stays on this machine");

    const std::string report = ReadAll(dir.File(kCrashReportFile));
    EXPECT_THAT(report, testing::StartsWith("tarmacdash 9.8.7 (commit 0123abcd)\nSignal: " + std::string(fatal.name)));
    const size_t trace = report.find("Backtrace (innermost first):\n");
    ASSERT_NE(trace, std::string::npos) << report;
    EXPECT_THAT(report.substr(trace), testing::ContainsRegex("test_platform.*\\[0x[0-9a-f]+\\]")) << report;

    LogCapture log;
    InstallCrashReporter(dir.path(), "tarmacdash");
    InstallCrashReporter(dir.path(), "tarmacdash");
    EXPECT_EQ(log.Count(LogLevel::Info, "The last run crashed; its report is in " + dir.File(kPreviousCrashReportFile)), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File(kCrashReportFile)));
    EXPECT_EQ(ReadAll(dir.File(kPreviousCrashReportFile)), report);
  }
  // This process must not keep writing reports into the removed folders.
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, SIG_DFL);
}

}  // namespace
}  // namespace td::test
