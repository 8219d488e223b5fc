// The race log on disk: what a run keeps, the bound, and the broken and oversized files set aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "game/modes/runs/race_log.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

// Runs a RaceLog against files in a temporary directory: runs go in through Add, and a second log
// opened on the same path shows what reached the disk. One helper builds the runs; its ghost ends
// a reaction time after the elapsed time and stays empty when the run has none. The last two tests
// write the file themselves or edit what a log wrote, then check the kept runs and the warnings.
// There the LogCapture has to exist before the log does, because loading happens in the
// constructor.
LoggedRun ARun(const std::string& car, int length, std::optional<float> elapsed) {
  LoggedRun run;
  run.mode = "QUICK RACE";
  run.car = car;
  run.levels = "Engine=2";
  run.raceLength = length;
  run.scenery = "night";
  run.rival = "Alex";
  run.reaction = 0.25f;
  run.marks = {1.7f, std::nullopt, 7.5f};
  run.elapsedTime = elapsed;
  if (elapsed) {
    run.ghost.reaction = 0.25f;
    run.ghost.finishTime = *elapsed + 0.25f;
    run.ghost.samples = {{0, 0, 0, 0}, {0.5f, 0.001f, 3, 0}, {*elapsed + 0.25f, 0.997f, 120.5f, 0}};
  }
  return run;
}

TEST(RaceLog, ARunReadsBackWithItsSlipAndGhost) {
  test::TempDir dir;
  {
    // This log is gone before the second one opens the file, so the values compared below can only
    // come from disk.
    RaceLog log(dir.File("race_log.json"));
    log.Add(ARun("Pip", 500, 12.345f));
  }
  RaceLog log(dir.File("race_log.json"));
  ASSERT_EQ(log.Runs().size(), 1u);
  const LoggedRun& run = log.Runs()[0];
  EXPECT_EQ(run.id, 1);
  EXPECT_EQ(run.car, "Pip");
  EXPECT_EQ(run.levels, "Engine=2");
  EXPECT_EQ(run.raceLength, 500);
  EXPECT_EQ(run.scenery, "night");
  ASSERT_EQ(run.marks.size(), 3u);
  EXPECT_FALSE(run.marks[1].has_value());
  EXPECT_FLOAT_EQ(*run.elapsedTime, 12.345f);
  ASSERT_EQ(run.ghost.samples.size(), 3u);
  // Ghost times are stored as whole milliseconds, so a time may come back off by half of one. The
  // last sample was written at 12.345 + 0.25 = 12.595.
  EXPECT_NEAR(run.ghost.samples[2].time, 12.595f, 0.0005f);
  EXPECT_NEAR(run.ghost.samples[2].distance, 0.997f, 0.00001f);
  EXPECT_NEAR(run.ghost.samples[2].speed, 120.5f, 0.005f);
  EXPECT_FALSE(std::filesystem::exists(dir.File("race_log.json.tmp")));
  EXPECT_EQ(log.Add(ARun("Pip", 500, 12.0f)).id, 2) << "ids go on after a reload";
}

TEST(RaceLog, TheBoundKeepsEveryBestAndDropsTheOldestOthers) {
  test::TempDir dir;
  RaceLog log(dir.File("race_log.json"));
  // The first run of each of three cars is its best; then many slower runs of one of them.
  log.Add(ARun("Pip", 250, 10.0f));
  log.Add(ARun("Comet", 250, 9.0f));
  log.Add(ARun("Vesper", 1000, 30.0f));
  // From 11.0 s upwards these never beat the 10.0 s of id 1. With the three runs before them
  // kMaxRuns + 23 are added, so 23 have to go.
  for (int i = 0; i < RaceLog::kMaxRuns + 20; ++i) log.Add(ARun("Pip", 250, 11.0f + 0.01f * static_cast<float>(i)));
  EXPECT_EQ(static_cast<int>(log.Runs().size()), RaceLog::kMaxRuns);
  for (const char* car : {"Pip", "Comet", "Vesper"}) {
    const LoggedRun* best = log.Best(car, car == std::string("Vesper") ? 1000 : 250);
    ASSERT_NE(best, nullptr) << car;
    EXPECT_LE(best->id, 3) << car << "'s best survived";
  }
  // Ids count the runs added, not the runs kept. With ids 1 to 3 held as bests, the dropped ones
  // are 4 to 26, which puts id 27 at index 3.
  EXPECT_EQ(log.Runs().back().id, RaceLog::kMaxRuns + 23) << "the newest run is kept";
  // The 23 runs too many were the oldest of the slower ones.
  EXPECT_EQ(log.Runs()[3].id, 27);
  EXPECT_EQ(log.Bests().size(), 3u);
  // A reload reads the same bounded log, run for run, after the runs pushed out along the way.
  const RaceLog reloaded(dir.File("race_log.json"));
  ASSERT_EQ(reloaded.Runs().size(), log.Runs().size());
  for (size_t i = 0; i < log.Runs().size(); ++i) {
    EXPECT_EQ(reloaded.Runs()[i].id, log.Runs()[i].id) << i;
    EXPECT_EQ(reloaded.Runs()[i].car, log.Runs()[i].car) << i;
    EXPECT_EQ(reloaded.Runs()[i].elapsedTime, log.Runs()[i].elapsedTime) << i;
  }
}

// Last must skip the rollover, which has no time, the run over 500 and the run with Engine=3, so
// only two of the five it may return are left. Best ignores the levels but not the length: 9.0 s
// over 500 is no best for 250.
TEST(RaceLog, BestAndLastRunsCountOnlyCleanRunsOfThatCarAndLength) {
  RaceLog log("");
  log.Add(ARun("Pip", 250, 10.5f));
  log.Add(ARun("Pip", 250, std::nullopt));  // a rollover
  log.Add(ARun("Pip", 500, 9.0f));
  log.Add(ARun("Pip", 250, 10.2f));
  LoggedRun upgraded = ARun("Pip", 250, 9.5f);
  upgraded.levels = "Engine=3";
  log.Add(upgraded);
  EXPECT_FLOAT_EQ(*log.Best("Pip", 250)->elapsedTime, 9.5f) << "the best of the car, whatever its upgrades";
  const auto last = log.Last("Pip", "Engine=2", 250, 5);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_FLOAT_EQ(*last[0]->elapsedTime, 10.2f) << "newest first";
  EXPECT_FLOAT_EQ(*last[1]->elapsedTime, 10.5f);
}

TEST(RaceLog, ABrokenOrOversizedFileIsSetAsideAndTheLogStartsAfresh) {
  struct File {
    const char* name;
    std::string text;
    const char* why;
  };
  // Well-formed JSON with an empty run list, 11 bytes over the bound, so nothing but its size can
  // get it refused.
  const std::string huge = "{\"runs\":[" + std::string(RaceLog::kMaxFileBytes, ' ') + "]}";
  const File files[] = {{"not JSON", "{\"runs\": [", "not a race log"},
                        {"not a log", "[1, 2, 3]", "not a race log"},
                        {"oversized", huge, "larger than 4 MiB"}};
  for (const File& f : files) {
    test::TempDir dir;
    const std::string path = dir.File("race_log.json");
    test::WriteText(path, f.text);
    LogCapture capture;
    RaceLog log(path);
    EXPECT_TRUE(log.Runs().empty()) << f.name;
    EXPECT_EQ(capture.Count(LogLevel::Warning, f.why), 1) << f.name;
    EXPECT_EQ(test::ReadText(path + ".corrupt-1"), f.text) << f.name << ": kept aside as it was";
    // The next run writes a good log in its place.
    log.Add(ARun("Pip", 250, 10.0f));
    // The first log is still alive here, so Add itself must have written the file.
    EXPECT_EQ(RaceLog(path).Runs().size(), 1u) << f.name;
  }
}

TEST(RaceLog, AnUnusableRunIsDroppedAndTheRestKept) {
  test::TempDir dir;
  const std::string path = dir.File("race_log.json");
  {
    RaceLog log(path);
    log.Add(ARun("Pip", 250, 10.0f));
  }
  std::string text = test::ReadText(path);
  // A second run whose ghost goes back in time, and one of a length the game does not race.
  const std::string good = text.substr(text.find('[') + 1, text.rfind(']') - text.find('[') - 1);
  // good is the one run object, cut from between the first and the last square bracket of the
  // file.
  std::string backwards = good, odd = good;
  // The sample times go from 0, 500, 10250 to 0, 900, 800. These edits rely on the exact text the
  // log writes: if a search finds nothing, replace throws and the test fails.
  backwards.replace(backwards.find("\"ms\":[0,500,"), 12, "\"ms\":[0,900,");
  backwards.replace(backwards.find("10250]"), 6, "800]");
  odd.replace(odd.find("\"length\":250"), 12, "\"length\":333");
  test::WriteText(path, "{\"runs\":[" + good + "," + backwards + "," + odd + "]}");
  LogCapture capture;
  RaceLog log(path);
  EXPECT_EQ(log.Runs().size(), 1u);
  // Both bad runs are counted in a single warning, not reported one by one.
  EXPECT_EQ(capture.Count(LogLevel::Warning, "2 unusable run(s)"), 1);
}

}  // namespace
}  // namespace td
