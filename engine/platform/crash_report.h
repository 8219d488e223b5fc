#pragma once
// When the game dies of a fatal signal (a segfault, an abort, a bad instruction), it writes a short
// report with a backtrace to the data directory and says where on stderr. The report never leaves
// the machine: the next start mentions it once (an info line) and moves it aside.
#include <string>

namespace td {

// The report a crash writes, and where the next start moves it once mentioned.
inline constexpr const char* kCrashReportFile = "crash-report.txt";
inline constexpr const char* kPreviousCrashReportFile = "crash-report-previous.txt";

// Installs the handlers for the rest of the process. `buildName` heads the report (version and
// commit). A report left by the previous run is mentioned and moved aside first. Installing again
// replaces the directory and the name.
void InstallCrashReporter(const std::string& dataDir, const std::string& buildName);

}  // namespace td
