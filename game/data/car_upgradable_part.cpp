/*
 * Compares an upgrade record with the part's maximum level to decide whether one more level can be
 * taken.
 */
#include "game/data/car_upgradable_part.h"

#include "game/data/upgrade_data.h"

namespace td {

bool CarUpgradablePart::CanBeUpgraded(const UpgradeData& upgradeData, std::string& reason) const {
  if (!upgradeData.isUnlocked) {
    reason = name + " need to be unlocked";
    return false;
  }
  // With a maximum of 10, level 9 passes and level 10 does not.
  if (upgradeData.upgradeLevel < maxUpgradeLevel) {
    reason.clear();
    return true;
  }
  reason = name + " is maxed out";
  return false;
}

bool CarUpgradablePart::IsMaxLevel(const UpgradeData& upgradeData) const {
  return upgradeData.upgradeLevel >= maxUpgradeLevel;
}

}  // namespace td
