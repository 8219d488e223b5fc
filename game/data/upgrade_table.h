#pragma once
// The stat records inside a car asset: a stat's base value, and what one part adds to one stat level
// by level.
#include <vector>

namespace td {

class CarBaseStatType;
class CarUpgradablePart;

struct BaseStatsValue {
  const CarBaseStatType* statType = nullptr;
  int baseValue = 0;  // at level 0 of every part
};

class UpgradeTable {
 public:
  const CarUpgradablePart* upgradablePart = nullptr;  // whose level drives the table
  const CarBaseStatType* affects = nullptr;           // the stat it raises
  // increments[i] is what reaching level i+1 adds. The content loader makes sure there are at least
  // as many as the part's maxUpgradeLevel.
  std::vector<int> increments;

  // The sum of the first `level` increments (a level reached adds all the increments below it).
  int GetValueAtLevel(int level) const;
};

}  // namespace td
