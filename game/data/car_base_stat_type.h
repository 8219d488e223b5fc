#pragma once
// A car stat (power, grip, gear, nitro, acceleration...). One asset per stat; a stat is identified by
// the identity of its asset and named by the asset's name. The four kinds differ only in kind: the
// stat arithmetic is the same for all of them.
#include <memory>
#include <string>

namespace td {

class CarAsset;
class CarData;

class CarBaseStatType {
 public:
  virtual ~CarBaseStatType() = default;
  std::string name;  // the asset's name

  // The car's base value of this stat (0, with an error line, when the car has none).
  int GetBaseStatValue(const CarAsset& carAsset) const;
  // The base value plus every upgrade increment the car has reached for this stat. Non-const car:
  // a missing upgrade record is repaired on the way (CarData::GetUpgradeData).
  int GetStatValue(CarData& carData) const;

  virtual const char* Kind() const = 0;

  // A stat of the named kind ("PowerStat", "GripStat", "GearStat", "WeightStat"), or nullptr.
  static std::unique_ptr<CarBaseStatType> Create(const std::string& kind);
};

class PowerStat final : public CarBaseStatType {
 public:
  const char* Kind() const override { return "PowerStat"; }
};
class GripStat final : public CarBaseStatType {
 public:
  const char* Kind() const override { return "GripStat"; }
};
class GearStat final : public CarBaseStatType {
 public:
  const char* Kind() const override { return "GearStat"; }
};
class WeightStat final : public CarBaseStatType {
 public:
  const char* Kind() const override { return "WeightStat"; }
};

}  // namespace td
