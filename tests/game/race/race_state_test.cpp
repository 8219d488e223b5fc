// The current race state, the performance record and the rival definitions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/engine.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/messages.h"
#include "game/data/car_catalogue.h"
#include "game/data/content_reader.h"
#include "game/race/car_helper.h"
#include "game/race/opponent.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/parameters.h"
#include "game/race/parameters_helper.h"
#include "game/race/race_manager.h"
#include "game/race/race_result.h"
#include "tests/game/race/race_fixture.h"
#include "tests/support/source_content.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

TEST(ParametersHelper, PointsMapLinearlyOntoEachRangeAndClamp) {
  struct Case {
    int points;
    float maxSpeed, gear, acceleration, grip, nitro;
  };
  // Each range is spanned by 0 to 1000 points, so 500 lands halfway: top speed 150 + 0.5 * 150 =
  // 225. The cases at -200 and 1500 must give the same values as 0 and 1000.
  for (const Case& c : {Case{-200, 150, 1, 1, 0.7f, 1}, Case{0, 150, 1, 1, 0.7f, 1},
                        Case{500, 225, 1.1f, 1.65f, 1.45f, 2.5f}, Case{1000, 300, 1.2f, 2.3f, 2.2f, 4},
                        Case{1500, 300, 1.2f, 2.3f, 2.2f, 4}}) {
    EXPECT_FLOAT_EQ(ParametersHelper::GetMaxSpeed(c.points), c.maxSpeed) << c.points;
    EXPECT_FLOAT_EQ(ParametersHelper::GetGear(c.points), c.gear) << c.points;
    EXPECT_FLOAT_EQ(ParametersHelper::GetAcceleration(c.points), c.acceleration) << c.points;
    EXPECT_FLOAT_EQ(ParametersHelper::GetGrip(c.points), c.grip) << c.points;
    EXPECT_FLOAT_EQ(ParametersHelper::GetNitro(c.points), c.nitro) << c.points;
  }
}

TEST(CarInfo, BuiltFromTheFiveStatsWithUpgrades) {
  // Power sits mid-range while the other stats sit at an end of theirs, so a stat wired to the
  // wrong field shows up as a wrong number: acceleration 1000 gives 2.3, grip 0 gives 0.7.
  test::RaceFixtureCatalogue cat(500, 1000, 0, 0, 1000);
  auto car = cat.NewCar();
  CarInfo info = CarHelper::CreateCarInfo(*car, cat.stats, false);
  EXPECT_EQ(info.MaxSpeed, 225);
  EXPECT_FLOAT_EQ(info.AccelerationFactor, 2.3f);
  EXPECT_FLOAT_EQ(info.GripFactor, 0.7f);
  EXPECT_FLOAT_EQ(info.PerfectShiftFactor, 1.0f);
  EXPECT_FLOAT_EQ(info.nitroTime, 4.0f);
  EXPECT_EQ(info.Mass, 1100);  // untouched defaults

  car->GetUpgradeData(cat.engine).upgradeLevel = 1;  // power 750
  EXPECT_EQ(CarHelper::CreateCarInfo(*car, cat.stats, false).MaxSpeed, 262);  // 262.5 truncated
  car->GetUpgradeData(cat.engine).upgradeLevel = 2;  // power 1000, then clamped above
  EXPECT_EQ(CarHelper::CreateCarInfo(*car, cat.stats, false).MaxSpeed, 300);

  // For an opponent the last argument scales acceleration: 2.3 * 0.8 = 1.84.
  EXPECT_FLOAT_EQ(CarHelper::CreateCarInfo(*car, cat.stats, true, 0.8f).AccelerationFactor, 2.3f * 0.8f);
}

TEST(CarInfo, TestValuesReplaceStatsAndOnlyThePlayersGearIsRaised) {
  test::RaceFixtureCatalogue cat;
  auto car = cat.NewCar();
  // These are static and shared by the whole test process, so they are set back before the checks
  // below.
  Parameters::testParametersEnabled = true;
  Parameters::testMaxSpeed = 199.9f;
  Parameters::testGear = 0.9f;
  Parameters::testOpponentGear = 0.9f;
  Parameters::testOpponentAcceleration = 2;
  const CarInfo player = CarHelper::CreateCarInfo(*car, cat.stats, false);
  const CarInfo opponent = CarHelper::CreateCarInfo(*car, cat.stats, true, 1.5f);
  Parameters::testParametersEnabled = false;
  Parameters::testMaxSpeed = 250;
  Parameters::testGear = 1;
  Parameters::testOpponentGear = 1;
  Parameters::testOpponentAcceleration = 1;
  // Top speed is cut to a whole number, not rounded: 199.9 gives 199.
  EXPECT_EQ(player.MaxSpeed, 199);
  // The player's test gear of 0.9 is lifted to 1, while the opponent's 0.9 below stays as it was
  // set.
  EXPECT_FLOAT_EQ(player.PerfectShiftFactor, 1.0f);
  EXPECT_FLOAT_EQ(opponent.PerfectShiftFactor, 0.9f);
  // Neither the 225 that 500 power points would give nor the player's test value of 199.9: the
  // opponent has a test top speed of its own, left untouched here.
  EXPECT_EQ(opponent.MaxSpeed, 250);
  // The test acceleration is still scaled by the factor passed in: 2 * 1.5.
  EXPECT_FLOAT_EQ(opponent.AccelerationFactor, 3.0f);
}

TEST(CarHelper, GearTopSpeedsOfA300MphCar) {
  // Fixed shares of the car's top speed: 0.325, 0.475, 0.625, 0.75 and 0.85 of 300. Sixth gear,
  // checked below, gives the player the full 300 but an AI car only 0.9 of it.
  const float expected[] = {97.5f, 142.5f, 187.5f, 225, 255};
  for (int gear = 1; gear <= 5; ++gear) {
    float top = 0;
    CarHelper::CalculateTransferValues(gear, top, 300, false);
    EXPECT_FLOAT_EQ(top, expected[gear - 1]) << gear;
  }
  float player = 0, ai = 0;
  CarHelper::CalculateTransferValues(6, player, 300, false);
  CarHelper::CalculateTransferValues(6, ai, 300, true);
  EXPECT_FLOAT_EQ(player, 300);
  EXPECT_FLOAT_EQ(ai, 270);
  // A gear outside 1 to 6 leaves the output argument alone, so the caller keeps whatever it passed
  // in, here the marker 42.
  for (int gear : {0, 7, -1}) {
    float unchanged = 42;
    CarHelper::CalculateTransferValues(gear, unchanged, 300, false);
    EXPECT_EQ(unchanged, 42) << gear;
  }
}

TEST(CarHelper, NeedleRunsFrom135AtRestToMinus70AtTheGearTop) {
  EXPECT_FLOAT_EQ(CarHelper::GetArrowAngle(100, 0), 135);
  // The sweep is 205 degrees, so half the gear's top speed gives 135 - 102.5 = 32.5. Past the top,
  // as with 180 of 100 below, the needle stays at -70.
  EXPECT_FLOAT_EQ(CarHelper::GetArrowAngle(100, 50), 32.5f);
  EXPECT_FLOAT_EQ(CarHelper::GetArrowAngle(100, 100), -70);
  EXPECT_FLOAT_EQ(CarHelper::GetArrowAngle(100, 180), -70);
  EXPECT_FLOAT_EQ(CarHelper::GetArrowAngle(0, 50), 135);  // no gear top yet
}

TEST(CarHelper, DistanceIsSignedAlongTheCarsForwardAxis) {
  Engine engine;
  engine.scenes.CreateScene("test");
  GameObject* car = GameObject::Create("car");
  car->transform.SetPosition({10, 0, 5});
  EXPECT_NEAR(CarHelper::Distance(car->transform, {10, 0, 25}), 20, 1e-4);
  EXPECT_NEAR(CarHelper::Distance(car->transform, {10, 0, -5}), -10, 1e-4);
  // The whole local vector's length counts, scaled by how much of it points ahead.
  EXPECT_NEAR(CarHelper::Distance(car->transform, {13, 4, 9}), 4.0f / 5.0f * std::sqrt(41.0f), 1e-4);
  car->transform.SetEulerAngles({0, 90, 0});  // now facing +x
  EXPECT_NEAR(CarHelper::Distance(car->transform, {30, 0, 5}), 20, 1e-4);
}

TEST(RaceManager, StartResetsTheRaceAndRestartKeepsWhatIsRaced) {
  std::vector<std::string> messages;
  Subscription s = Messages::OnMessage().Subscribe([&](const UIMessage& m) { messages.push_back(m.name); });
  int restarts = 0;
  Subscription r = RaceManager::RestartRequested.Subscribe([&] { ++restarts; });

  auto data = std::make_shared<RaceData>();
  // Leftovers of an earlier race, which StartRace has to clear.
  RaceManager::forceQuit = true;
  RaceManager::isLocalPlayerWinner = true;
  RaceManager::raceStats.perfectShifts = 4;
  RaceManager::StartRace(data, "QUICK RACE");
  EXPECT_TRUE(RaceManager::raceStarted);
  EXPECT_FALSE(RaceManager::forceQuit);
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(RaceManager::raceStats.perfectShifts, 0);
  EXPECT_EQ(RaceManager::currentRaceData, data);
  // Dirtied again to show that a second start, with the same data but another race type, resets
  // the statistics too.
  RaceManager::raceStats.perfectShifts = 2;
  RaceManager::StartRace(data, "CAREER");
  EXPECT_EQ(RaceManager::raceStats.perfectShifts, 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"StartRace", "StartRace"}));

  RaceManager::raceStarted = false;
  RaceManager::raceStats.playerTime = 12;
  // With false, the restart goes out through RestartRequested; with true, further down, it goes
  // out as a UI message instead. Each call uses just one of the two routes, so the counters move
  // one at a time.
  RaceManager::RestartRace(false);
  EXPECT_TRUE(RaceManager::raceStarted);
  EXPECT_EQ(RaceManager::raceStats.playerTime, 0);
  EXPECT_EQ(RaceManager::currentRaceData, data);
  EXPECT_EQ(RaceManager::raceType, "CAREER");
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(messages.size(), 2u);  // the race scene reloads itself; no message
  RaceManager::RestartRace(true);
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(restarts, 1);

  auto next = std::make_shared<RaceData>();
  // Swaps the data for the coming race and leaves the race type as it was.
  RaceManager::UpdateDataForNextRace(next);
  EXPECT_EQ(RaceManager::currentRaceData, next);
  EXPECT_EQ(RaceManager::raceType, "CAREER");
}

TEST(RaceResult, FieldsInOrderWithTwoDecimalsAndTheNullAndZeroCases) {
  RaceStats stats;
  stats.playerTime = 12.345678f;
  stats.playerReactionTime = 0.4f;
  stats.perfectShifts = 3;
  stats.usedNitro = 1.5f;
  stats.playerShiftsTime = 1.2f;
  // The last argument divides the used nitro to give the bonus: 1.5 / 2 = 0.75.
  const RaceResult won = RaceResult::Create(stats, "null", "Lena Park", "Comet", 700, 2);
  EXPECT_EQ(won.ToJson().dump(),
            R"({"loseReason":"null","opponentName":"Lena Park","carName":"Comet","carScore":700,"time":"12.35",)"
            R"("reactionTime":"0.40","perfectShifts":3,"nitroBonus":"0.75","shiftsTime":"1.20"})");

  stats.playerTime = 1000;
  stats.playerReactionTime = -0.512f;
  // Two special cases at once: a false start writes the time as a bare "0" instead of the 1000
  // held in the stats, and a nitro time of 0 gives a bonus of 0.00 rather than a division by zero.
  const RaceResult falseStart = RaceResult::Create(stats, "failstart", "Lena Park", "Comet", 700, 0);
  EXPECT_EQ(falseStart.time, "0");
  EXPECT_EQ(falseStart.reactionTime, "-0.51");
  EXPECT_EQ(falseStart.nitroBonus, "0.00");

  // The same 1000 seconds with another lose reason is printed in full, so it is the reason and not
  // the number that blanks the time.
  EXPECT_EQ(RaceResult::Create(stats, "time", "", "", 0, 2).time, "1,000.00");
  EXPECT_EQ(FormatN2(1234567.891), "1,234,567.89");
  // 0.125 is exact in binary, so this is a true tie and must round away from zero; rounding half
  // to even would give 0.12. The next check makes sure that a value rounding to zero loses its
  // minus sign.
  EXPECT_EQ(FormatN2(0.125), "0.13");
  EXPECT_EQ(FormatN2(-0.001), "0.00");
}

TEST(Parameters, AntiAliasingIsOnUnlessTheStoredValueIsNotExactlyOne) {
  PreferenceStore store;
  PreferenceStore::SetCurrent(&store);
  // Nothing is stored yet, so this reads the default.
  EXPECT_TRUE(Parameters::AntiAliasingEnabled());
  Parameters::SetAntiAliasingEnabled(false);
  // The fallback of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(store.GetInt("AntiAliasingEnabled", -1), 0);
  EXPECT_FALSE(Parameters::AntiAliasingEnabled());
  store.SetInt("AntiAliasingEnabled", 2);
  EXPECT_FALSE(Parameters::AntiAliasingEnabled());
  Parameters::SetAntiAliasingEnabled(true);
  EXPECT_EQ(store.GetInt("AntiAliasingEnabled", -1), 1);
  EXPECT_TRUE(Parameters::AntiAliasingEnabled());
  // The store is a local, so the global pointer to it must be cleared before it goes out of scope.
  PreferenceStore::SetCurrent(nullptr);
}

TEST(Opponent, CarIsBuiltOnceWithItsPaintAndLevels) {
  test::RaceFixtureCatalogue cat;
  CarUpgradablePart tyres;
  tyres.name = "Tyres";
  // CarData holds the address of this vector, so a part added after the fixture was built still
  // counts for cars made from here on.
  cat.parts.push_back(&tyres);
  Opponent rival;
  rival.carAsset = &cat.car;
  rival.paint = PaintMaterial::Create("Plum", PaintType::Pearl, {0.5f, 0, 0.5f, 1});
  rival.upgrades = {{&cat.engine, 1}};  // no entry for the tyres

  auto car = rival.GetCarData();
  EXPECT_EQ(car->paintKey, "Plum");
  EXPECT_EQ(car->GetUpgradeData(cat.engine).upgradeLevel, 1);
  EXPECT_EQ(car->GetUpgradeData(tyres).upgradeLevel, 0);
  // Base power 500 plus the engine's first step of 250.
  EXPECT_EQ(car->GetCarStat(cat.power), 750);

  // Later changes to the asset show only once it is loaded again.
  rival.paint = PaintMaterial::Create("Teal", PaintType::Solid, {0, 0.5f, 0.5f, 1});
  // The same pointer comes back: the car is built on the first call and kept, so the new paint is
  // not seen. OnEnable drops the kept car and the next call builds a fresh one.
  EXPECT_EQ(rival.GetCarData(), car);
  EXPECT_EQ(rival.GetCarData()->paintKey, "Plum");
  rival.OnEnable();
  EXPECT_NE(rival.GetCarData(), car);
  EXPECT_EQ(rival.GetCarData()->paintKey, "Teal");
}

TEST(Opponent, ContentErrorsNameTheRivalsFileAndPath) {
  const std::string dir = test::SourceContentDir();
  auto cars = CarCatalogue::Load(dir);
  struct Case {
    std::function<void(nlohmann::json&)> change;
    const char* message;
  };
  // Each case breaks one value of the real content and expects the whole message, down to the JSON
  // path. 1e30 still fits in a float and so fails the 10 second limit, while 1e300 does not fit
  // and is reported as out of range.
  const Case cases[] = {
      {[](nlohmann::json& j) { j["opponents"][3]["upgrades"][0]["level"] = 11; },
       "opponents/opponents.json: $.opponents[3].upgrades[0].level: must be between 0 and the part's "
       "maxUpgradeLevel 10"},
      // A rival that takes for ever to react never leaves the line.
      {[](nlohmann::json& j) { j["opponents"][0]["maximumReactionTime"] = 1e30; },
       "opponents/opponents.json: $.opponents[0].maximumReactionTime: must be at most 10 seconds"},
      {[](nlohmann::json& j) { j["opponents"][1]["maximumGearChangeReactionTime"] = 60; },
       "opponents/opponents.json: $.opponents[1].maximumGearChangeReactionTime: must be at most 10 seconds"},
      {[](nlohmann::json& j) { j["opponents"][2]["minimumReactionTime"] = 1e300; },
       "opponents/opponents.json: $.opponents[2].minimumReactionTime: number out of range"},
      {[](nlohmann::json& j) { j["opponents"] = nlohmann::json::array(); },
       "opponents/opponents.json: $.opponents: the game needs at least one opponent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::TempDir copy;
    std::filesystem::create_directories(copy.File("opponents"));
    // Read afresh for each case, so one case's damage does not carry over to the next.
    nlohmann::json j;
    std::ifstream(dir + "/opponents/opponents.json") >> j;
    c.change(j);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(copy.File("opponents/opponents.json")) << j.dump();
    try {
      OpponentCatalogue::Load(copy.path(), *cars);
      // Reached only if Load accepted the broken file.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(Opponent, ShippedRivalsSpanEasyToHard) {
  const std::string dir = test::SourceContentDir();
  auto cars = CarCatalogue::Load(dir);
  auto rivals = OpponentCatalogue::Load(dir, *cars);
  // Stops the test here if the list is too short, before the global part list is set, so nothing
  // is left to undo.
  ASSERT_GE(rivals->opponents.size(), 24u);
  CarData::SetUpgradableParts(&cars->upgradableParts);
  const Opponent& first = *rivals->opponents.front();
  const Opponent& last = *rivals->opponents.back();
  EXPECT_LT(first.GetCarData()->GetScore() * 2, last.GetCarData()->GetScore());
  // The two reaction ranges do not even overlap: the last rival at its slowest still beats the
  // first at its quickest.
  EXPECT_GT(first.minimumReactionTime, last.maximumReactionTime);
  EXPECT_LT(first.opponentPerfectShiftChance, last.opponentPerfectShiftChance);
  // The list belongs to the local catalogue, so CarData must let go of it before that is
  // destroyed.
  CarData::SetUpgradableParts(nullptr);
}

}  // namespace
}  // namespace td
