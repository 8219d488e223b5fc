/*
 * Creates, raises and serialises the upgrade record of one part. ToJson and FromJson share three
 * key names, so a key renamed in one must be renamed in the other.
 */
#include "game/data/upgrade_data.h"

#include "engine/core/log.h"
#include "game/data/car_upgradable_part.h"

namespace td {

UpgradeData::UpgradeData(const CarUpgradablePart& part)
    : isUnlocked(part.isUnlockedByDefault), upgradeKey(part.name), upgradeLevel(0) {}

void UpgradeData::Upgrade() {
  upgradeLevel += 1;
  // The level rises first, so the event carries the level reached: key "tyres" at level 2 sends
  // "tyres-3".
  CustomEvent.Invoke("upgrade", upgradeKey + "-" + std::to_string(upgradeLevel));
  if (UpgradedCallback) UpgradedCallback();
}

nlohmann::ordered_json UpgradeData::ToJson() const {
  nlohmann::ordered_json j;
  j["isUnlocked"] = isUnlocked;
  j["upgradeKey"] = upgradeKey;
  j["upgradeLevel"] = upgradeLevel;
  return j;
}

UpgradeData UpgradeData::FromJson(const nlohmann::ordered_json& j, RecordRepairs& repairs, const std::string& path) {
  UpgradeData d;
  if (!j.is_object()) {
    repairs.Note(path, "an upgrade record is not an object; read as a level-0 record");
    return d;
  }
  ReadField(j, "isUnlocked", d.isUnlocked, repairs, path + ".");
  ReadField(j, "upgradeKey", d.upgradeKey, repairs, path + ".");
  ReadField(j, "upgradeLevel", d.upgradeLevel, repairs, path + ".");
  // The price of the next level scales with level + 1, so a saved level of -1 would make it 0.
  repairs.AtLeast(path + ".upgradeLevel", d.upgradeLevel, 0);
  return d;
}

}  // namespace td
