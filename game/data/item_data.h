#pragma once
// The player's state of one buyable item, saved inside the customisation record.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/json_record.h"

namespace td {

struct ItemData {
  // ---- Saved, in this order ----
  std::string itemID;  // the item asset's name
  std::string typeID;  // never set
  bool isUnlocked = false;  // the item was bought
  bool isBought = false;    // never set

  nlohmann::ordered_json ToJson() const;
  // Missing fields and fields of the wrong type keep their defaults, noted in `repairs` under `path`.
  static ItemData FromJson(const nlohmann::ordered_json& j, RecordRepairs& repairs, const std::string& path);
};

}  // namespace td
