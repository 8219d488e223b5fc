#pragma once
// A car's upgrade state of one part, saved inside the car's record.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"

namespace td {

class CarUpgradablePart;

class UpgradeData {
 public:
  UpgradeData() = default;  // for the JSON reader
  explicit UpgradeData(const CarUpgradablePart& part);

  // ---- Saved, in this order ----
  bool isUnlocked = false;
  std::string upgradeKey;  // the part's asset name
  int upgradeLevel = 0;

  // Not saved: set by the upgrade screen to refresh itself after every Upgrade().
  std::function<void()> UpgradedCallback;

  // One level up. No bound here: callers ask the part's CanBeUpgraded first.
  void Upgrade();

  // Every upgrade as the analytics custom event ("upgrade", "<key>-<level>"). The analytics
  // service subscribes once it exists; until then nobody listens.
  static inline Event<const std::string&, const std::string&> CustomEvent;

  nlohmann::ordered_json ToJson() const;
  // Missing fields and fields of the wrong type keep their defaults, noted in `repairs` under
  // `path`; a level is at least 0 (its part's highest level is checked where the part is known).
  static UpgradeData FromJson(const nlohmann::ordered_json& j, RecordRepairs& repairs, const std::string& path);
};

}  // namespace td
