/*
 * Thins samples as they arrive so that a trace stays bounded yet evenly spaced over the whole
 * race.
 */
#include "game/race/race_trace.h"

namespace td {

void DriverTrace::Record(const TraceSample& sample) {
  if (skipped + 1 < stride) {
    ++skipped;
    return;
  }
  skipped = 0;
  if (samples.empty()) samples.reserve(kCapacity);
  if (static_cast<int>(samples.size()) == kCapacity) {
    // Compacts in place, which works because the source index 2i is never behind the target i. Of
    // 1024 samples, those at 0, 2, ... 1022 remain; the incoming one follows at the doubled
    // spacing.
    for (int i = 0; i < kCapacity / 2; ++i) samples[i] = samples[2 * i];
    samples.resize(kCapacity / 2);
    stride *= 2;
  }
  samples.push_back(sample);
}

void DriverTrace::Clear() {
  samples.clear();
  shifts.clear();
  stride = 1;
  skipped = 0;
}

void RaceTrace::Clear(int length) {
  player.Clear();
  opponent.Clear();
  raceLength = length;
}

RaceTrace& RaceTrace::Last() {
  static RaceTrace trace;
  return trace;
}

}  // namespace td
