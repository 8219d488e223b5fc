// The upgrade screen's predicted times: the driving model run by a perfect driver in an engine of
// its own, inside the running game's frame, without touching the game's engine or race state.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/garage/predicted_times.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

TEST(PredictedTimes, AFasterCarIsPredictedFasterAndTheGameAroundTheForecastIsUntouched) {
  GameHarness game;
  game.StepSeconds(1.0);
  Engine* gameEngine = &Engine::Current();
  RaceManager::raceStats = {};
  RaceManager::raceStats.playerTimeTo60mph = 4.5f;
  const long frame = Engine::Current().time.frameCount;

  CarData pip(*CarCatalogue::Current().FindCar("Pip"));
  PredictedTimesService& service = PredictedTimesService::Instance();
  const PredictedTimes stock = service.Predict(pip);
  EXPECT_EQ(&Engine::Current(), gameEngine);
  EXPECT_EQ(Engine::Current().time.frameCount, frame) << "the forecast ran inside one frame of the game";
  EXPECT_FLOAT_EQ(RaceManager::raceStats.playerTimeTo60mph, 4.5f);
  EXPECT_GT(stock.quarterMile, 5.0f);
  EXPECT_GT(stock.halfMile, stock.quarterMile * 1.3f);

  // The same car and levels come from the cache; a level more is a new, faster forecast.
  const int runs = service.runs();
  EXPECT_EQ(service.Predict(pip).quarterMile, stock.quarterMile);
  EXPECT_EQ(service.runs(), runs);
  pip.GetUpgradeData(*CarCatalogue::Current().FindPart("Engine")).upgradeLevel = 5;
  const PredictedTimes tuned = service.Predict(pip);
  EXPECT_EQ(service.runs(), runs + 1);
  EXPECT_LT(tuned.quarterMile, stock.quarterMile);
  EXPECT_LT(tuned.halfMile, stock.halfMile);

  // A car from the top of the market beats the starter car by far.
  CarData wraith(*CarCatalogue::Current().FindCar("Wraith"));
  EXPECT_LT(service.Predict(wraith).quarterMile, stock.quarterMile - 0.5f);
  game.Quit();
}

TEST(PredictedTimes, ANitroBurntOutAtTheLineIsNeverSlowerThanNone) {
  GameHarness game;
  CarInfo info;
  info.MaxSpeed = 200;
  info.AccelerationFactor = 1.4f;
  info.GripFactor = 1.2f;
  info.nitroTime = 0;
  const float without = PredictedTimesService::RaceTime(info, 250);
  info.nitroTime = 3;
  const float with = PredictedTimesService::RaceTime(info, 250);
  EXPECT_GT(without, 0);
  EXPECT_LT(with, without);
  game.Quit();
}

}  // namespace
}  // namespace td::test
