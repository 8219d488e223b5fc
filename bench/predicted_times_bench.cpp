// The upgrade screen's forecast of one car: the quarter and the half mile driven by the perfect
// driver through the driving model in a nested engine, uncached (a fresh service each time), as
// when the player picks a part whose level was never previewed.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/garage/predicted_times.h"

namespace td {
namespace {

void BM_PredictCar(benchmark::State& state) {
  Log::SetQuiet(true);
  if (!CarCatalogue::HasCurrent()) CarCatalogue::SetCurrent(CarCatalogue::Load(TD_SOURCE_CONTENT_DIR));
  CarData car(*CarCatalogue::Current().FindCar(state.range(0) == 0 ? "Pip" : "Wraith"));
  float sink = 0;
  for (auto _ : state) {
    PredictedTimesService service;
    const PredictedTimes times = service.Predict(car);
    sink += times.quarterMile + times.halfMile;
  }
  benchmark::DoNotOptimize(sink);
  Log::SetQuiet(false);
}
// 0: the starter car, 1: the fastest car.
BENCHMARK(BM_PredictCar)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
