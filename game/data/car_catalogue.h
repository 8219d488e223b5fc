#pragma once
// Every authored asset of the car catalogue, loaded once from content/ at start-up: the stats (and
// which five the race reads), the upgradable parts in their global order, the car classes, the
// cars, the paint materials and the paints on sale. Assets live as long as the catalogue and are
// compared by identity.
#include <memory>
#include <string>
#include <vector>

#include "game/data/paint_material.h"
#include "game/data/car_asset.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_paint_item.h"
#include "game/data/car_type.h"
#include "game/data/car_upgradable_part.h"

namespace td {

// The five stats the race turns into performance.
struct RaceStatTypes {
  const CarBaseStatType* power = nullptr;         // maximum speed
  const CarBaseStatType* acceleration = nullptr;  // acceleration factor
  const CarBaseStatType* grip = nullptr;          // grip factor
  const CarBaseStatType* gear = nullptr;          // perfect-shift factor
  const CarBaseStatType* nitro = nullptr;         // nitro time
};

class CarCatalogue {
 public:
  std::vector<std::unique_ptr<CarBaseStatType>> stats;
  RaceStatTypes raceStats;
  std::vector<std::unique_ptr<CarUpgradablePart>> parts;
  std::vector<const CarUpgradablePart*> upgradableParts;  // the global order of parts
  std::vector<std::unique_ptr<CarType>> carTypes;
  std::vector<std::unique_ptr<CarAsset>> cars;
  std::vector<const CarAsset*> availableCars;  // every car, in catalogue order
  std::vector<PaintMaterialPtr> availableCarPaints; // every paint material
  std::vector<std::unique_ptr<CarPaintItem>> carPaintItems;  // the paints on sale

  // Look-ups by asset name; nullptr when there is none.
  const CarBaseStatType* FindStat(const std::string& name) const;
  const CarUpgradablePart* FindPart(const std::string& name) const;
  const CarType* FindCarType(const std::string& name) const;
  const CarAsset* FindCar(const std::string& carName) const;
  PaintMaterialPtr FindPaint(const std::string& name) const;
  const CarPaintItem* FindPaintItem(const std::string& name) const;

  // Reads stats/, parts/, cars/ and paints/ of the content folder. Throws ContentError.
  static std::unique_ptr<CarCatalogue> Load(const std::string& contentDir);

  // The catalogue of this run. Installing a new one keeps the old alive until the process ends:
  // assets are held by plain pointers all over the game.
  static const CarCatalogue& Current();
  static bool HasCurrent();
  static void SetCurrent(std::unique_ptr<CarCatalogue> catalogue);
};

}  // namespace td
