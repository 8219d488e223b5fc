/*
 * Gives race tests a car whose stats and upgrades are known numbers. The constructor fills the
 * car's tables with pointers to the struct's own stats and part, then hands its part list to
 * CarData, which holds it for the whole process. The object must therefore outlive the cars made
 * from it, and two of them should not be alive at once.
 */
#pragma once
// A small catalogue made in code for the race tests: the five race stats, one upgradable part that
// raises power, and one car whose base values a test sets.
#include <memory>

#include "game/data/car_asset.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"

namespace td::test {

struct RaceFixtureCatalogue {
  PowerStat power;
  WeightStat acceleration;
  GripStat grip;
  GearStat gear;
  PowerStat nitro;
  RaceStatTypes stats{&power, &acceleration, &grip, &gear, &nitro};
  CarUpgradablePart engine;
  std::vector<const CarUpgradablePart*> parts{&engine};
  PlayerCarAsset car;

  RaceFixtureCatalogue(int powerValue = 500, int accelerationValue = 0, int gripValue = 200, int gearValue = 1000,
                       int nitroValue = 0) {
    power.name = "Power";
    acceleration.name = "Acceleration";
    grip.name = "Grip";
    gear.name = "Gear";
    nitro.name = "Nitro";
    engine.name = "Engine";
    engine.maxUpgradeLevel = 2;
    engine.isUnlockedByDefault = true;
    car.carName = "Fixture";
    car.initialCarPaint = PaintMaterial::Create("Grey", PaintType::Solid, {0.5f, 0.5f, 0.5f, 1});
    car.baseStats = {{&power, powerValue},
                     {&acceleration, accelerationValue},
                     {&grip, gripValue},
                     {&gear, gearValue},
                     {&nitro, nitroValue}};
    // One step per upgrade level, and the steps add up: power 500 becomes 750 at level 1 and 1000
    // at level 2.
    car.upgradeTables = {{&engine, &power, {250, 250}}};
    CarData::SetUpgradableParts(&parts);
  }
  ~RaceFixtureCatalogue() { CarData::SetUpgradableParts(nullptr); }
  // A copy's tables would still point at the first object's members.
  RaceFixtureCatalogue(const RaceFixtureCatalogue&) = delete;
  RaceFixtureCatalogue& operator=(const RaceFixtureCatalogue&) = delete;

  std::shared_ptr<CarData> NewCar() const { return std::make_shared<CarData>(car); }
};

}  // namespace td::test
