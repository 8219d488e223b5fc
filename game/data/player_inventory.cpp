#include "game/data/player_inventory.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/cars_manager.h"

namespace td {

std::string RecordToText(const PlayerInventoryData& record) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["cars"] = nlohmann::ordered_json::array();
  for (const auto& car : record.cars) json["cars"].push_back(car->ToJson());
  json["lastUsedCar"] = record.lastUsedCar;
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool RecordFromText(std::string_view text, PlayerInventoryData& record) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  if (auto it = json.find("cars"); it != json.end() && it->is_array())
    for (const auto& car : *it) record.cars.push_back(std::make_shared<CarData>(CarData::FromJson(car)));
  if (auto it = json.find("lastUsedCar"); it != json.end() && it->is_string())
    record.lastUsedCar = it->get<std::string>();
  return true;
}

void PlayerInventory::Load() {
  SOManager::Load();
  unknownCars.clear();
  std::vector<std::shared_ptr<CarData>> known;
  for (auto& car : data.cars) {
    car->OnLoad(carsManager->availableCars);
    if (car->CarAsset) {
      known.push_back(car);
    } else {
      Log::Warning("Saved car " + car->carAssetKey + " is not in the catalogue; it is kept in the save");
      unknownCars.push_back(car);
    }
  }
  data.cars = std::move(known);
  SelectLastUsedCar();
}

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
  data.lastUsedCar = carData->carAssetKey;
  data.cars.push_back(std::move(carData));
  SelectLastUsedCar();
}

void PlayerInventory::SaveData() {
  if (const auto& race = selectedCarForRace->Value())
    data.lastUsedCar = race->carAssetKey;
  else if (const auto& menu = selectedCarInMenu->Value())
    data.lastUsedCar = menu->carAssetKey;
  const size_t owned = data.cars.size();
  data.cars.insert(data.cars.end(), unknownCars.begin(), unknownCars.end());
  SOManager::SaveData();
  data.cars.resize(owned);
}

}  // namespace td
