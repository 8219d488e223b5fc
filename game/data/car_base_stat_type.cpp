/*
 * Works out a car's stat as the asset's base value plus what its upgrade tables add, and creates
 * stat objects from kind names.
 */
#include "game/data/car_base_stat_type.h"

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"

namespace td {

int CarBaseStatType::GetBaseStatValue(const CarAsset& carAsset) const {
  // Matched by identity, not name; the first match wins.
  for (const BaseStatsValue& v : carAsset.baseStats)
    if (v.statType == this) return v.baseValue;
  Log::Error("car asset" + carAsset.carName + " doesn't have " + name + " stat");
  return 0;
}

int CarBaseStatType::GetStatValue(CarData& carData) const {
  const CarAsset& asset = *carData.CarAsset;
  int value = GetBaseStatValue(asset);
  // Matching tables add up: base 50 with tables giving 5 and 3 returns 58. A missing base counts
  // as 0.
  for (const UpgradeTable& table : asset.upgradeTables)
    if (table.affects == this)
      value += table.GetValueAtLevel(carData.GetUpgradeData(*table.upgradablePart).upgradeLevel);
  return value;
}

std::unique_ptr<CarBaseStatType> CarBaseStatType::Create(const std::string& kind) {
  if (kind == "PowerStat") return std::make_unique<PowerStat>();
  if (kind == "GripStat") return std::make_unique<GripStat>();
  if (kind == "GearStat") return std::make_unique<GearStat>();
  if (kind == "WeightStat") return std::make_unique<WeightStat>();
  // An unknown kind gives null.
  return nullptr;
}

}  // namespace td
