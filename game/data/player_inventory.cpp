/*
 * Keeps the player's cars between the saved record and the garage. Load splits the saved cars into
 * those the catalogue knows and those it doesn't, then selects the last used one; SaveData joins
 * both groups again for writing.
 */
#include "game/data/player_inventory.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/cars_manager.h"

namespace td {

std::string RecordToText(const PlayerInventoryData& record) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["cars"] = nlohmann::ordered_json::array();
  for (const auto& car : record.cars) json["cars"].push_back(car->ToJson());
  json["lastUsedCar"] = record.lastUsedCar;
  // Replaces invalid UTF-8 in a string, where the default handler would throw and abort the save.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool RecordFromText(std::string_view text, PlayerInventoryData& record, RecordRepairs& repairs) {
  // With exceptions turned off, broken text comes back as a discarded value, tested next.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  if (auto it = json.find("cars"); it == json.end() || !it->is_array()) {
    repairs.Note("cars", "missing or not a list; read as no cars");
  } else {
    for (size_t i = 0; i < it->size(); ++i)
      record.cars.push_back(
          std::make_shared<CarData>(CarData::FromJson((*it)[i], repairs, "cars[" + std::to_string(i) + "]")));
  }
  ReadField(json, "lastUsedCar", record.lastUsedCar, repairs, "");
  return true;
}

// With a highest level of 5, a saved 7 becomes 5. An upgrade whose key matches no part is left as
// it is.
void PlayerInventory::RepairRecord(PlayerInventoryData& record, RecordRepairs& repairs) {
  // A level beyond the part's highest would be a car no upgrade screen can show.
  for (size_t i = 0; i < record.cars.size(); ++i)
    for (UpgradeData& upgrade : record.cars[i]->upgrades)
      for (const CarUpgradablePart* part : CarData::UpgradableParts())
        if (part->name == upgrade.upgradeKey && upgrade.upgradeLevel > part->maxUpgradeLevel) {
          repairs.Note("cars[" + std::to_string(i) + "] " + upgrade.upgradeKey,
                       "level " + std::to_string(upgrade.upgradeLevel) + " is above the highest, read as " +
                           std::to_string(part->maxUpgradeLevel));
          upgrade.upgradeLevel = part->maxUpgradeLevel;
        }
}

void PlayerInventory::Load() {
  SOManager::Load();
  // Without this, loading a second time would list the unknown cars twice and save them twice.
  unknownCars.clear();
  std::vector<std::shared_ptr<CarData>> known;
  for (auto& car : data.cars) {
    car->OnLoad(carsManager->availableCars);
    if (car->CarAsset) {
      // The car is raced and shown in the first paint meanwhile; the key stays as it was saved.
      if (!carsManager->HasPaint(car->paintKey))
        Log::Warning("Saved car " + car->carAssetKey + " wears paint " + car->paintKey +
                     ", which is not in the content; it is kept in the save");
      known.push_back(car);
    } else {
      Log::Warning("Saved car " + car->carAssetKey + " is not in the catalogue; it is kept in the save");
      unknownCars.push_back(car);
    }
  }
  data.cars = std::move(known);
  SelectLastUsedCar();
}

// Takes the first car with the saved key. When none matches, car stays null and both holders are
// set to null.
void PlayerInventory::SelectLastUsedCar() {
  std::shared_ptr<CarData> car;
  for (auto& owned : data.cars)
    if (owned->carAssetKey == data.lastUsedCar) {
      car = owned;
      break;
    }
  selectedCarInMenu->SetValue(car);
  selectedCarForRace->SetValue(car);
}

void PlayerInventory::AddCar(std::shared_ptr<CarData> carData) {
  if (!carData) return;
  // The key has to be read before the pointer is moved into the list.
  data.lastUsedCar = carData->carAssetKey;
  data.cars.push_back(std::move(carData));
  SelectLastUsedCar();
}

void PlayerInventory::SaveData() {
  // With nothing selected in either holder, the previous lastUsedCar stays.
  if (const auto& race = selectedCarForRace->Value())
    data.lastUsedCar = race->carAssetKey;
  else if (const auto& menu = selectedCarInMenu->Value())
    data.lastUsedCar = menu->carAssetKey;
  const size_t owned = data.cars.size();
  // The unknown cars join the list only while the record is written; the resize then drops them
  // from the end, leaving the owned cars in order.
  data.cars.insert(data.cars.end(), unknownCars.begin(), unknownCars.end());
  SOManager::SaveData();
  data.cars.resize(owned);
}

}  // namespace td
