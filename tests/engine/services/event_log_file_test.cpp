/*
 * Appends lines to a size-capped log in a temporary directory, then reads the files back to see
 * which lines survived. Rotation is checked through line counts and sizes of the live file and its
 * ".1" neighbour, failures through the warnings a log capture counted.
 */
#include "engine/services/event_log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

long SizeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

int LinesOf(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

TEST(EventLogFile, RotatesAtItsCapKeepingOneOlderGeneration) {
  test::TempDir dir;
  const std::string path = dir.File("analytics.jsonl");
  const std::string line(99, 'x');  // 100 bytes with its newline
  {
    EventLogFile file(path, 1000);
    for (int i = 0; i < 25; ++i) file.Append(line);
  }
  // 25 lines: ten filled the first file, ten the second, five are in the live one.
  EXPECT_EQ(LinesOf(path), 5);
  EXPECT_EQ(LinesOf(path + ".1"), 10);
  EXPECT_LE(SizeOf(path), 1000);
  EXPECT_LE(SizeOf(path + ".1"), 1000);
  {
    // A new run goes on counting from the file's size.
    EventLogFile file(path, 1000);
    // Five lines are already there: five more reach exactly 1000 bytes, which still fits, and the
    // sixth moves the full file to ".1".
    for (int i = 0; i < 6; ++i) file.Append(line);
  }
  EXPECT_EQ(LinesOf(path), 1);
  EXPECT_EQ(LinesOf(path + ".1"), 10);
}

TEST(EventLogFile, ALineOverTheCapIsDroppedWithAWarning) {
  test::TempDir dir;
  EventLogFile file(dir.File("a.jsonl"), 100);
  LogCapture log;
  file.Append(std::string(200, 'y'));
  file.Append("small");
  EXPECT_EQ(log.Count(LogLevel::Warning, "over the file's cap"), 1);
  EXPECT_EQ(LinesOf(dir.File("a.jsonl")), 1);
}

TEST(EventLogFile, AFullDiskWarnsOnceAndTheGameGoesOn) {
  test::TempDir dir;
  LogCapture log;
  Log::SetQuiet(true);
  {
    EventLogFile file(dir.File("a.jsonl"), 1 << 20);
    // Declared after the log file, so it is destroyed first and the file closes once the disk
    // condition has ended. The 50 lines need about 10 KB, far below the 1 MiB cap, so the cap
    // plays no part here.
    test::FullDisk full;
    for (int i = 0; i < 50; ++i) file.Append(std::string(200, 'z'));
  }
  Log::SetQuiet(false);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Analytics file"), 1);
}

}  // namespace
}  // namespace td
