// Saving and loading every manager's record: a preference store holding 15 records of about 1 KB
// each. Budget: a synced save of all of them under 5 ms, a load (file read and every record
// parsed) under 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <string>
#include <vector>

#include "engine/storage/json_record.h"
#include "engine/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

struct Upgrade {
  int part = 0;
  int level = 0;
  std::string carId;
};
TD_JSON_RECORD(Upgrade, part, level, carId)

struct ManagerRecord {
  int generation = 0;
  bool unlocked = true;
  float ratio = 0.5f;
  std::vector<Upgrade> upgrades;
  std::vector<std::string> finishedParts;
};
TD_JSON_RECORD(ManagerRecord, generation, unlocked, ratio, upgrades, finishedParts)

constexpr int kRecords = 15;

std::vector<ManagerRecord> MakeRecords() {
  std::vector<ManagerRecord> records(kRecords);
  for (int r = 0; r < kRecords; ++r)
    for (int i = 0; i < 19; ++i) {
      records[r].upgrades.push_back({i % 5, i % 7, "car_" + std::to_string(r) + "_" + std::to_string(i)});
      records[r].finishedParts.push_back("part_" + std::to_string(i));
    }
  return records;
}

std::string Key(int r) { return "Manager" + std::to_string(r); }

void BM_SaveAllRecords(benchmark::State& state) {
  test::TempDir dir;
  PreferenceStore store(dir.File("prefs.json"));
  std::vector<ManagerRecord> records = MakeRecords();
  size_t bytes = 0;
  std::vector<double> ms;  // wall time of each save, syncs included
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bytes = 0;
    for (int r = 0; r < kRecords; ++r) {
      ++records[r].generation;  // every manager has something new to save
      const std::string text = ToJsonText(records[r]);
      bytes += text.size();
      store.SetString(Key(r), text);
    }
    if (!store.Save()) state.SkipWithError("save failed");
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["recordBytes"] = static_cast<double>(bytes) / kRecords;
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}
// A thousand saves, so that the 99th percentile is the tenth slowest.
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_LoadAllRecords(benchmark::State& state) {
  test::TempDir dir;
  const std::string file = dir.File("prefs.json");
  {
    PreferenceStore store(file);
    const std::vector<ManagerRecord> records = MakeRecords();
    for (int r = 0; r < kRecords; ++r) store.SetString(Key(r), ToJsonText(records[r]));
    store.Save();
  }
  for (auto _ : state) {
    PreferenceStore store(file);
    for (int r = 0; r < kRecords; ++r) {
      ManagerRecord record;
      if (!FromJsonText(store.GetString(Key(r)), record)) state.SkipWithError("record did not parse");
      benchmark::DoNotOptimize(record);
    }
  }
}
BENCHMARK(BM_LoadAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
