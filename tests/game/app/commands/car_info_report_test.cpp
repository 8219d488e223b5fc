// The balance report that `tarmacdash car-info` prints.
#include <gtest/gtest.h>

#include "game/data/car_catalogue.h"
#include "game/app/commands/car_info_report.h"
#include "tests/game/race/race_fixture.h"

namespace td {
namespace {

TEST(CarInfoReport, StatsScoreAndPerformanceInTheCommandsShape) {
  test::RaceFixtureCatalogue cat(500, 1000, 200, 1000, 0);
  CarType street;
  street.name = "Street";
  cat.car.carType = &street;
  CarCatalogue catalogue;
  // The catalogue gets only the stat set and no parts, so the report must take its values from the
  // car itself.
  catalogue.raceStats = cat.stats;
  auto car = cat.NewCar();
  // One engine level lifts Power from the fixture's 500 to 750. The score is the sum of the five
  // stats, 750 + 1000 + 200 + 1000 + 0 = 2950.
  car->GetUpgradeData(cat.engine).upgradeLevel = 1;
  EXPECT_EQ(CarInfoReport(*car, catalogue).dump(),
            R"({"car":"Fixture","class":"Street","score":2950,)"
            R"("stats":{"Power":750,"Acceleration":1000,"Grip":200,"Gear":1000,"Nitro":0},)"
            R"("carInfo":{"MaxSpeed":262,"nitroTime":1.0,"GripFactor":1.0,"PerfectShiftFactor":1.2,)"
            R"("AccelerationFactor":2.3}})");
}

TEST(CarInfoReport, LevelsAreParsedAndChecked) {
  test::RaceFixtureCatalogue cat;
  CarCatalogue catalogue;
  auto engine = std::make_unique<CarUpgradablePart>();
  engine->name = "Engine";
  engine->maxUpgradeLevel = 10;
  catalogue.parts.push_back(std::move(engine));
  std::string error;
  // The comma after the last entry is accepted, so a trailing separator does not count as an
  // empty, malformed entry.
  auto ok = ParseUpgradeLevels("Engine=3,", catalogue, error);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->at("Engine"), 3);
  // Empty text is valid input: it gives an empty map, not the empty optional that marks an error.
  EXPECT_TRUE(ParseUpgradeLevels("", catalogue, error)->empty());
  // The maximum is 10, so 11 is the first level refused. "2x" shows that digits followed by other
  // characters are not cut down to 2.
  for (auto [text, message] : {std::pair{"Engine", "expected PART=LEVEL, got \"Engine\""},
                               std::pair{"Turbo=1", "unknown part \"Turbo\""},
                               std::pair{"Engine=11", "level of Engine must be a whole number from 0 to 10"},
                               std::pair{"Engine=-1", "level of Engine must be a whole number from 0 to 10"},
                               std::pair{"Engine=2x", "level of Engine must be a whole number from 0 to 10"}}) {
    EXPECT_FALSE(ParseUpgradeLevels(text, catalogue, error)) << text;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace td
