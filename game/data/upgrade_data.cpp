#include "game/data/upgrade_data.h"

#include "engine/core/log.h"
#include "game/data/car_upgradable_part.h"

namespace td {

UpgradeData::UpgradeData(const CarUpgradablePart& part)
    : isUnlocked(part.isUnlockedByDefault), upgradeKey(part.name), upgradeLevel(0) {}

void UpgradeData::Upgrade() {
  upgradeLevel += 1;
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

UpgradeData UpgradeData::FromJson(const nlohmann::json& j) {
  UpgradeData d;
  if (!j.is_object()) {
    Log::Warning("An upgrade record is not an object; using a level-0 record");
    return d;
  }
  if (auto it = j.find("isUnlocked"); it != j.end() && it->is_boolean()) d.isUnlocked = it->get<bool>();
  if (auto it = j.find("upgradeKey"); it != j.end() && it->is_string()) d.upgradeKey = it->get<std::string>();
  if (auto it = j.find("upgradeLevel"); it != j.end() && it->is_number_integer()) d.upgradeLevel = it->get<int>();
  return d;
}

}  // namespace td
