#include "game/data/upgrade_table.h"

#include <algorithm>

namespace td {

int UpgradeTable::GetValueAtLevel(int level) const {
  // The loader guarantees enough increments for every reachable level; a level beyond them (a
  // hand-edited save) adds what there is rather than reading past the end.
  const int n = std::clamp(level, 0, static_cast<int>(increments.size()));
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += increments[i];
  return sum;
}

}  // namespace td
