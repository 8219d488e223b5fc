#pragma once
// One car instance: which car (by key), its paint (by key) and one upgrade record per part. The
// player's cars are saved inside the inventory record; market offers, opponents' cars, the tutorial
// car and the upgrade screen's preview are built from their assets with the same constructor.
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/json_record.h"
#include "game/data/upgrade_data.h"

namespace td {

class CarAsset;
class CarBaseStatType;
class CarUpgradablePart;

class CarData {
 public:
  CarData() = default;  // for the JSON reader
  // A new car of that asset: its initial paint, and a level-0 record for every part of the global
  // list of upgradable parts, in that list's order.
  explicit CarData(const td::CarAsset& carAsset);

  // ---- Saved, in this order ----
  std::string carAssetKey;
  std::string paintKey;  // the asset name of a paint material
  // A deque so that a record handed out stays valid when a missing one is appended.
  std::deque<UpgradeData> upgrades;
  std::vector<bool> unlockedPaints;  // kept as read; nothing fills or reads it

  // Not saved: the resolved asset (set on construction and by OnLoad; none if the key names no car).
  const td::CarAsset* CarAsset = nullptr;

  // After reading from JSON: resolves CarAsset against the list of all cars (exact key match).
  void OnLoad(const std::vector<const td::CarAsset*>& availableCars);

  // The record of that part; a car without one gets a level-0 record appended (with an error line).
  UpgradeData& GetUpgradeData(const CarUpgradablePart& part);
  int GetCarStat(const CarBaseStatType& stat);
  // The sum of the car's base stats' values, in the order of the asset's base stats.
  int GetScore();

  nlohmann::ordered_json ToJson() const;
  // Missing fields and fields of the wrong type keep their defaults, noted in `repairs` under
  // `path`; CarAsset stays unset until OnLoad.
  static CarData FromJson(const nlohmann::ordered_json& j, RecordRepairs& repairs, const std::string& path);

  // ---- The global ordered list of upgradable parts ----
  // The upgrades manager installs its list when it starts; until then new cars use the content's.
  static const std::vector<const CarUpgradablePart*>& UpgradableParts();
  static void SetUpgradableParts(const std::vector<const CarUpgradablePart*>* parts);
};

}  // namespace td
