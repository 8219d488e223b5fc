#pragma once
// The balance report of a car: its class, stats, score and the performance record the race would
// build from them, as one JSON object. Content authors read it through `tarmacdash car-info`.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace td {

class CarCatalogue;
class CarData;

// {"car", "class", "score", "stats": {stat: value}, "carInfo": {MaxSpeed, nitroTime, GripFactor,
// PerfectShiftFactor, AccelerationFactor}} for the player's side of a race.
nlohmann::ordered_json CarInfoReport(CarData& car, const CarCatalogue& catalogue);

// "Engine=3,Tyres=10" into part levels. An empty text is no levels. Nullopt, with the reason, for
// a malformed entry, an unknown part or a level outside 0..maxUpgradeLevel.
std::optional<std::map<std::string, int>> ParseUpgradeLevels(const std::string& text, const CarCatalogue& catalogue,
                                                             std::string& error);

// Runs the command: one car with levels, or every car of the catalogue at level 0, one JSON line
// each. Returns the exit status; errors go to stderr.
int RunCarInfo(const std::string& contentDir, const std::string& carName, const std::string& levels, bool all);

}  // namespace td
