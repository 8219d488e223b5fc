#pragma once
// The authored description of one car: its name and class, its model and engine note, its initial
// paint, base stats and upgrade tables. Every car instance (CarData) refers to one of these by key.
// Opponent-only cars may be plain CarAssets; every car the player can own is a PlayerCarAsset.
#include <optional>
#include <string>
#include <vector>

#include "game/data/paint_material.h"
#include "engine/audio/engine_sound_settings.h"
#include "game/data/car_model_description.h"
#include "game/data/upgrade_table.h"

namespace td {

class CarType;

class CarAsset {
 public:
  virtual ~CarAsset() = default;

  std::string carName;  // shown to the player; the car's key and its asset name
  const std::string& Key() const { return carName; }
  const CarType* carType = nullptr;
  CarModelDescription modelTemplate;
  // None: the race uses the car template's default engine note.
  std::optional<EngineSoundSettings> engineSoundTemplate;
  PaintMaterialPtr initialCarPaint;  // its name becomes a new car's paint key
  std::vector<BaseStatsValue> baseStats;  // the score adds them in this order
  std::vector<UpgradeTable> upgradeTables;
};

class PlayerCarAsset final : public CarAsset {
 public:
  int price = 0;            // cash, in the car market
  int priceInGems = 0;      // gems, in the car market
  int baseUpgradePrice = 0; // base of the upgrade price formula
};

}  // namespace td
