#include "game/data/item_data.h"

namespace td {

nlohmann::ordered_json ItemData::ToJson() const {
  nlohmann::ordered_json j;
  j["itemID"] = itemID;
  j["typeID"] = typeID;
  j["isUnlocked"] = isUnlocked;
  j["isBought"] = isBought;
  return j;
}

ItemData ItemData::FromJson(const nlohmann::json& j) {
  ItemData d;
  if (!j.is_object()) return d;
  if (auto it = j.find("itemID"); it != j.end() && it->is_string()) d.itemID = it->get<std::string>();
  if (auto it = j.find("typeID"); it != j.end() && it->is_string()) d.typeID = it->get<std::string>();
  if (auto it = j.find("isUnlocked"); it != j.end() && it->is_boolean()) d.isUnlocked = it->get<bool>();
  if (auto it = j.find("isBought"); it != j.end() && it->is_boolean()) d.isBought = it->get<bool>();
  return d;
}

}  // namespace td
