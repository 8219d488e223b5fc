#pragma once
// The cars the player owns (with their upgrade levels and paint) and which one was used last. At
// start it selects that car for the menus and the race; the car market hands it every bought car.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/so_manager.h"

namespace td {

class CarsManager;

struct PlayerInventoryData : SOManagerData {
  // In order of purchase; the selection holders point at these records.
  std::vector<std::shared_ptr<CarData>> cars;
  std::string lastUsedCar;  // carAssetKey of the car to select at start
};
// Car records write themselves, so this record does not go through the generic field list.
std::string RecordToText(const PlayerInventoryData& record);
bool RecordFromText(std::string_view text, PlayerInventoryData& record, RecordRepairs& repairs);

class PlayerInventory : public SOManager<PlayerInventoryData> {
 public:
  // Authored: the same holders CarsManager references.
  CarsManager* carsManager = nullptr;
  CarDataVariable* selectedCarForRace = nullptr;
  CarDataVariable* selectedCarInMenu = nullptr;

  // Takes ownership of a bought car and selects it for the menus and the race.
  void AddCar(std::shared_ptr<CarData> carData);
  // Remembers the selected car (the race's, else the menu's) as the last used one, then saves.
  void SaveData() override;

 protected:
  void Load() override;
  void RepairRecord(PlayerInventoryData& record, RecordRepairs& repairs) override;

 private:
  void SelectLastUsedCar();
  // Saved cars whose car is not in this build's catalogue: kept out of the garage (nothing could
  // show or race them) and written back with every save so that they are not lost.
  std::vector<std::shared_ptr<CarData>> unknownCars;
};

}  // namespace td
