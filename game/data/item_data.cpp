/*
 * Writes one item record as JSON and reads it back field by field, starting from a default item.
 */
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

ItemData ItemData::FromJson(const nlohmann::ordered_json& j, RecordRepairs& repairs, const std::string& path) {
  ItemData d;
  if (!j.is_object()) {
    repairs.Note(path, "an item record is not an object; read as an unbought item");
    return d;
  }
  // The prefix extends the caller's path, for example to "carPaintItemsData[2].", so that a repair
  // can be traced to its entry.
  ReadField(j, "itemID", d.itemID, repairs, path + ".");
  ReadField(j, "typeID", d.typeID, repairs, path + ".");
  ReadField(j, "isUnlocked", d.isUnlocked, repairs, path + ".");
  ReadField(j, "isBought", d.isBought, repairs, path + ".");
  return d;
}

}  // namespace td
