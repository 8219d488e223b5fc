#pragma once
// One upgradable part of a car (engine, turbo, tyres...): how far it goes and whether a new car
// starts with it open. What a level adds is in each car's upgrade tables, not here.
#include <string>
#include <vector>

namespace td {

class CarBaseStatType;
class UpgradeData;

class CarUpgradablePart {
 public:
  std::string name;             // the asset's name; the key of a car's upgrade record
  std::string icon;             // name of the drawn icon of the part
  std::string upgradeAudioKey;  // kept for the sound designers; nothing plays it
  int maxUpgradeLevel = 10;
  bool isUnlockedByDefault = false;
  std::vector<const CarBaseStatType*> affectedStats;  // for the upgrade screen; the arithmetic uses the tables

  // False with the reason when the record is locked or at the maximum level (locked wins).
  bool CanBeUpgraded(const UpgradeData& upgradeData, std::string& reason) const;
  bool IsMaxLevel(const UpgradeData& upgradeData) const;
};

}  // namespace td
