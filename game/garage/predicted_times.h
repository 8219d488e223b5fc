#pragma once
// The garage's forecast of a car's race times: the driving model itself, run headless and alone on
// the strip by a perfect driver. The driver launches on "GO!" with no reaction time, releases the
// gas for one step inside every gear's perfect window, lifts off only to keep the nose below the
// take-off angle, and fires the nitro so that it burns out at the finish line. Results are cached
// by car and upgrade levels, so the upgrade screen may ask on every change.
//
// The model runs on the main thread inside a nested engine of its own (Engine::Nested): a forecast
// of both lengths is four short runs, well under a millisecond (bench_predicted_times), so it
// needs no worker and shows in the frame it is asked for.
#include <map>
#include <string>

#include "game/race/car_helper.h"

namespace td {

class CarData;

struct PredictedTimes {
  // Seconds from "GO!" to the finish line; 0 when the car cannot reach it in a minute.
  float quarterMile = 0;
  float halfMile = 0;
};

class PredictedTimesService {
 public:
  static PredictedTimesService& Instance();

  // The car as it stands (its stats through the race's stat normalisation).
  PredictedTimes Predict(CarData& car);
  // One car's time over the race length (250 a quarter mile, 500 a half), in seconds; 0 when it
  // does not finish within a minute.
  static float RaceTime(const CarInfo& info, int raceLength);

  // How many forecasts were run rather than served from the cache (for the tests).
  int runs() const { return simulated; }

 private:
  static constexpr size_t kMaxCached = 256;  // a few bytes each; emptied when full
  std::map<std::string, PredictedTimes> cache;
  int simulated = 0;
};

}  // namespace td
