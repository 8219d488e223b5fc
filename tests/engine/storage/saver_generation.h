#pragma once
// The contents the kill test's saver writes: generation N puts N into every one of 15 records of
// about 1 KB (of a length that changes with N), so a torn file or a mix of two saves cannot pass
// for a whole generation.
#include <string>

#include "engine/storage/preference_store.h"

namespace td::test {

inline constexpr int kSaverRecords = 15;

inline std::string SaverRecordText(int record, int generation) {
  return "{\"record\":" + std::to_string(record) + ",\"generation\":" + std::to_string(generation) +
         ",\"padding\":\"" + std::string(900 + (generation * 37 + record) % 200, 'a' + record) + "\"}";
}

inline void FillGeneration(PreferenceStore& store, int generation) {
  store.SetInt("generation", generation);
  for (int i = 0; i < kSaverRecords; ++i)
    store.SetString("record-" + std::to_string(i), SaverRecordText(i, generation));
}

// The generation the store holds throughout (0 for an empty store), or -1 when its parts disagree.
inline int WholeGeneration(const PreferenceStore& store) {
  const int generation = store.GetInt("generation", 0);
  for (int i = 0; i < kSaverRecords; ++i) {
    const std::string key = "record-" + std::to_string(i);
    if (generation == 0 ? store.HasKey(key) : store.GetString(key) != SaverRecordText(i, generation)) return -1;
  }
  return generation;
}

}  // namespace td::test
