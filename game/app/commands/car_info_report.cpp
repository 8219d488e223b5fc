/*
 * Builds a car's balance figures as JSON and prints them for the command line. RunCarInfo loads
 * the catalogue, lends its part list to CarData through a static pointer, applies the levels that
 * ParseUpgradeLevels accepted and prints what CarInfoReport returns. The pointer has to be set
 * before a car is built or scored, and cleared before the catalogue goes.
 */
#include "game/app/commands/car_info_report.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/content_reader.h"
#include "game/race/car_helper.h"

namespace td {

namespace {
// Floats as the author reads them: 2.3, not 2.299999952316284.
double Rounded(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }
}  // namespace

nlohmann::ordered_json CarInfoReport(CarData& car, const CarCatalogue& catalogue) {
  nlohmann::ordered_json j;
  j["car"] = car.carAssetKey;
  j["class"] = car.CarAsset->carType ? car.CarAsset->carType->name : "";
  j["score"] = car.GetScore();
  nlohmann::ordered_json stats = nlohmann::ordered_json::object();
  // The asset's base stats only choose which stats are listed; the values come from the car, so
  // its upgrade levels can count.
  for (const BaseStatsValue& v : car.CarAsset->baseStats) stats[v.statType->name] = car.GetCarStat(*v.statType);
  j["stats"] = stats;
  const CarInfo info = CarHelper::CreateCarInfo(car, catalogue.raceStats, false);
  // The false asks for the player's side of the race, not a rival's. Rounded keeps four decimals:
  // 2.299999952316284 becomes 23000 / 10000, which prints as 2.3.
  j["carInfo"] = {{"MaxSpeed", info.MaxSpeed},
                  {"nitroTime", Rounded(info.nitroTime)},
                  {"GripFactor", Rounded(info.GripFactor)},
                  {"PerfectShiftFactor", Rounded(info.PerfectShiftFactor)},
                  {"AccelerationFactor", Rounded(info.AccelerationFactor)}};
  return j;
}

std::optional<std::map<std::string, int>> ParseUpgradeLevels(const std::string& text, const CarCatalogue& catalogue,
                                                             std::string& error) {
  std::map<std::string, int> levels;
  std::stringstream in(text);
  std::string entry;
  while (std::getline(in, entry, ',')) {
    // Stray commas are harmless: "Engine=3,,Tyres=1" gives two levels.
    if (entry.empty()) continue;
    const size_t eq = entry.find('=');
    if (eq == std::string::npos) {
      error = "expected PART=LEVEL, got \"" + entry + "\"";
      return std::nullopt;
    }
    const std::string name = entry.substr(0, eq);
    const CarUpgradablePart* part = catalogue.FindPart(name);
    if (!part) {
      error = "unknown part \"" + name + "\"";
      return std::nullopt;
    }
    int level = -1;
    char rest = 0;
    // The extra %c catches anything after the number: "3" converts one item and passes, "3x"
    // converts two and is refused, and "x" or an empty level converts none.
    if (std::sscanf(entry.c_str() + eq + 1, "%d%c", &level, &rest) != 1 || level < 0 ||
        level > part->maxUpgradeLevel) {
      error = "level of " + name + " must be a whole number from 0 to " + std::to_string(part->maxUpgradeLevel);
      return std::nullopt;
    }
    // A part named twice keeps its last level.
    levels[name] = level;
  }
  return levels;
}

// Exit status 1 means the content did not load, 2 a bad car name or level list. With all set,
// carName and levels are not looked at.
int RunCarInfo(const std::string& contentDir, const std::string& carName, const std::string& levels, bool all) {
  std::unique_ptr<CarCatalogue> catalogue;
  try {
    catalogue = CarCatalogue::Load(contentDir);
  } catch (const ContentError& e) {
    std::cerr << "Content error: " << e.what() << "\n";
    return 1;
  }
  CarData::SetUpgradableParts(&catalogue->upgradableParts);
  int status = 0;
  if (all) {
    for (const CarAsset* asset : catalogue->availableCars) {
      CarData car(*asset);
      std::cout << CarInfoReport(car, *catalogue).dump() << "\n";
    }
  } else if (const CarAsset* asset = catalogue->FindCar(carName)) {
    std::string error;
    auto parsed = ParseUpgradeLevels(levels, *catalogue, error);
    if (!parsed) {
      std::cerr << "--levels: " << error << "\n";
      status = 2;
    } else {
      CarData car(*asset);
      // FindPart cannot come back null here, since ParseUpgradeLevels has already found each of
      // these names in the same catalogue.
      for (auto& [part, level] : *parsed) car.GetUpgradeData(*catalogue->FindPart(part)).upgradeLevel = level;
      std::cout << CarInfoReport(car, *catalogue).dump(2) << "\n";
    }
  } else {
    std::cerr << "unknown car \"" << carName << "\"; the cars are:";
    for (const CarAsset* a : catalogue->availableCars) std::cerr << " \"" << a->carName << "\"";
    std::cerr << "\n";
    status = 2;
  }
  // Every path after the catalogue loaded returns through here, so the static pointer does not
  // outlive the part list it points to.
  CarData::SetUpgradableParts(nullptr);
  return status;
}

}  // namespace td
