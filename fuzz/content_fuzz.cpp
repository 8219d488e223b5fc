// The content loader over a whole content folder: any bytes in any of its files must give either
// loaded assets or a content error naming file and path, never a crash or another exception; and
// what loads must be usable: every car's stats, score and race record at every level, every
// rival's car.
//
// Input: the folder's files, each started by a line "=== relative/path" (the seed is the game's
// own content folder).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/fuzz_support.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/content_reader.h"
#include "game/race/car_helper.h"
#include "game/race/opponent_catalogue.h"

using namespace td;

namespace {

// A car at one level of every part, raced as the player and as a rival.
void Race(CarData& car, const CarCatalogue& cars, int level) {
  for (UpgradeData& upgrade : car.upgrades) upgrade.upgradeLevel = level;
  car.GetScore();
  CarHelper::CreateCarInfo(car, cars.raceStats, false);
  CarHelper::CreateCarInfo(car, cars.raceStats, true);
}

void Use(const CarCatalogue& cars, const OpponentCatalogue& opponents) {
  CarData::SetUpgradableParts(&cars.upgradableParts);
  int topLevel = 0;
  for (const CarUpgradablePart* part : cars.upgradableParts) topLevel = std::max(topLevel, part->maxUpgradeLevel);
  for (const CarAsset* asset : cars.availableCars) {
    CarData car(*asset);
    Race(car, cars, 0);
    Race(car, cars, topLevel);
  }
  for (const auto& opponent : opponents.opponents) {
    CarData car = *opponent->GetCarData();
    car.GetScore();
    CarHelper::CreateCarInfo(car, cars.raceStats, true);
  }
  CarData::SetUpgradableParts(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetQuiet(true);
  const std::string dir = fuzz::ScratchDir() + "/content";
  fuzz::WriteFiles(dir, fuzz::SplitFiles(std::string_view(reinterpret_cast<const char*>(data), size)));
  try {
    auto cars = CarCatalogue::Load(dir);
    auto opponents = OpponentCatalogue::Load(dir, *cars);
    Use(*cars, *opponents);
  } catch (const ContentError&) {
    // Broken content is refused with its file, path and problem: what the game does too.
  }
  return 0;
}
