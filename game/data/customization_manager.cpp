/*
 * Keeps the record of bought paints, sells paints through the wallet, and converts the record to
 * and from JSON. A new record gets one entry per paint on sale, and entries are matched to items
 * by comparing itemID with the item's name. A purchase spends first, then marks the entry and
 * repaints the selected car.
 */
#include "game/data/customization_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/base_item.h"
#include "game/data/car_data.h"
#include "game/data/car_paint_item.h"
#include "game/data/wallet.h"

namespace td {

std::string RecordToText(const CustomizationManagerData& record) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["carPaintItemsData"] = nlohmann::ordered_json::array();
  for (const ItemData& item : record.carPaintItemsData) json["carPaintItemsData"].push_back(item.ToJson());
  // Invalid UTF-8 in an ID is written as the replacement character; the strict handler would throw
  // and the record would not be written.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool RecordFromText(std::string_view text, CustomizationManagerData& record, RecordRepairs& repairs) {
  // With exceptions turned off, malformed text gives a discarded value, and the function returns
  // false before touching the record.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  if (auto it = json.find("carPaintItemsData"); it == json.end() || !it->is_array()) {
    // The record keeps the list it came in with, and the read still counts as successful.
    repairs.Note("carPaintItemsData", "missing or not a list; read as a new player's");
  } else {
    record.carPaintItemsData.clear();
    for (size_t i = 0; i < it->size(); ++i)
      record.carPaintItemsData.push_back(
          ItemData::FromJson((*it)[i], repairs, "carPaintItemsData[" + std::to_string(i) + "]"));
  }
  return true;
}

CustomizationManagerData CustomizationManager::NewDataConstructor() {
  CustomizationManagerData fresh;
  for (const CarPaintItem* item : carPaintItems) {
    ItemData entry;
    entry.itemID = item->name;
    fresh.carPaintItemsData.push_back(entry);
  }
  return fresh;
}

void CustomizationManager::Load() {
  SOManager::Load();
  for (const ItemData& entry : data.carPaintItemsData) {
    const bool onSale = std::any_of(carPaintItems.begin(), carPaintItems.end(),
                                    [&](const CarPaintItem* item) { return item->name == entry.itemID; });
    if (!onSale) Log::Warning("Saved paint " + entry.itemID + " is not on sale; its entry is kept in the save");
  }
}

// Returns a copy, so changing the result does not change the record.
ItemData CustomizationManager::GetItemData(const BaseItem& item) const {
  for (const ItemData& entry : data.carPaintItemsData)
    if (entry.itemID == item.name) return entry;
  ItemData fresh;
  fresh.itemID = item.name;
  return fresh;
}

ItemData& CustomizationManager::EntryFor(const BaseItem& item) {
  for (ItemData& entry : data.carPaintItemsData)
    if (entry.itemID == item.name) return entry;
  ItemData fresh;
  fresh.itemID = item.name;
  // Growing the vector may move its entries, so a reference from an earlier call must not be used
  // after this one.
  data.carPaintItemsData.push_back(fresh);
  return data.carPaintItemsData.back();
}

bool CustomizationManager::TryUnlockItem(const BaseItem& item, Currency currency) {
  const int price = item.GetPrice(currency);
  // Spending comes before any change, so a refusal leaves both the record and the car as they
  // were.
  if (!wallet->TrySpendCurrency(price, currency)) return false;
  if (dynamic_cast<const CarPaintItem*>(&item)) {
    ItemData& entry = EntryFor(item);
    entry.isUnlocked = true;
    // With no car selected the paint still stays recorded as bought.
    if (const auto& car = selectedCar->Value()) car->paintKey = entry.itemID;
  }
  return true;
}

}  // namespace td
