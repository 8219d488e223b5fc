#pragma once
// The player's state of one buyable item, saved inside the customisation record.
#include <string>

#include <nlohmann/json.hpp>

namespace td {

struct ItemData {
  // ---- Saved, in this order ----
  std::string itemID;  // the item asset's name
  std::string typeID;  // never set
  bool isUnlocked = false;  // the item was bought
  bool isBought = false;    // never set

  nlohmann::ordered_json ToJson() const;
  static ItemData FromJson(const nlohmann::json& j);
};

}  // namespace td
