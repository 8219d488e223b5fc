#pragma once
// A car's upgrade state of one part, saved inside the car's record.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"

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
  // Missing fields keep their defaults; fields of the wrong type are skipped with a warning.
  static UpgradeData FromJson(const nlohmann::json& j);
};

}  // namespace td
