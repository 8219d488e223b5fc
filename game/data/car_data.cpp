/*
 * Creates car records, ties them to their assets and converts them to and from JSON. A record
 * stores names as keys, so one that was read back has no asset until OnLoad matches its key. Stat
 * values are worked out by the stat types, which call back into the car for its upgrade records.
 * The part list that shapes new cars is shared by all of them.
 */
#include "game/data/car_data.h"

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_upgradable_part.h"

namespace td {

namespace {
// Borrowed, not owned: the installed list must outlive its use here. Null means the current
// catalogue's list applies.
const std::vector<const CarUpgradablePart*>* installedParts = nullptr;
}

const std::vector<const CarUpgradablePart*>& CarData::UpgradableParts() {
  return installedParts ? *installedParts : CarCatalogue::Current().upgradableParts;
}

void CarData::SetUpgradableParts(const std::vector<const CarUpgradablePart*>* parts) { installedParts = parts; }

CarData::CarData(const td::CarAsset& carAsset) : CarAsset(&carAsset) {
  carAssetKey = carAsset.carName;
  paintKey = carAsset.initialCarPaint ? carAsset.initialCarPaint->name : std::string();
  for (const CarUpgradablePart* part : UpgradableParts()) upgrades.emplace_back(*part);
}

void CarData::OnLoad(const std::vector<const td::CarAsset*>& availableCars) {
  // Cleared first, so a key without a match leaves null and not the earlier asset.
  CarAsset = nullptr;
  for (const td::CarAsset* car : availableCars)
    if (car->carName == carAssetKey) {
      CarAsset = car;
      return;
    }
}

UpgradeData& CarData::GetUpgradeData(const CarUpgradablePart& part) {
  for (UpgradeData& u : upgrades)
    if (u.upgradeKey == part.name) return u;
  Log::Error(carAssetKey + " doesn't have upgrade " + part.name + ", creating one");
  upgrades.emplace_back(part);
  return upgrades.back();
}

int CarData::GetCarStat(const CarBaseStatType& stat) { return stat.GetStatValue(*this); }

int CarData::GetScore() {
  int score = 0;
  // Needs a resolved CarAsset. GetStatValue may append to upgrades, but this loop walks the
  // asset's list, which that leaves alone.
  for (const BaseStatsValue& v : CarAsset->baseStats) score += v.statType->GetStatValue(*this);
  return score;
}

nlohmann::ordered_json CarData::ToJson() const {
  nlohmann::ordered_json j;
  j["carAssetKey"] = carAssetKey;
  j["paintKey"] = paintKey;
  j["upgrades"] = nlohmann::ordered_json::array();
  for (const UpgradeData& u : upgrades) j["upgrades"].push_back(u.ToJson());
  j["unlockedPaints"] = nlohmann::ordered_json::array();
  // Copying into a bool turns the proxy element of vector<bool> into a plain value for JSON.
  for (bool b : unlockedPaints) j["unlockedPaints"].push_back(b);
  return j;
}

CarData CarData::FromJson(const nlohmann::ordered_json& j, RecordRepairs& repairs, const std::string& path) {
  CarData d;
  if (!j.is_object()) {
    repairs.Note(path, "a car record is not an object; read as an empty record");
    return d;
  }
  ReadField(j, "carAssetKey", d.carAssetKey, repairs, path + ".");
  ReadField(j, "paintKey", d.paintKey, repairs, path + ".");
  if (auto it = j.find("upgrades"); it == j.end() || !it->is_array()) {
    repairs.Note(path + ".upgrades", "missing or not a list; read as none");
  } else {
    // Records keep their saved order, and the index in the path tells which one a repair note is
    // about.
    for (size_t i = 0; i < it->size(); ++i)
      d.upgrades.push_back(UpgradeData::FromJson((*it)[i], repairs, path + ".upgrades[" + std::to_string(i) + "]"));
  }
  ReadField(j, "unlockedPaints", d.unlockedPaints, repairs, path + ".");
  return d;
}

}  // namespace td
