// Stat values, score, upgrade records and the saved car record.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_base_stat_type.h"
#include "game/data/car_data.h"
#include "game/data/car_paint_item.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/item_data.h"

namespace td {
namespace {

// One car with two stats; Speed is raised by two parts, Handling by the first only; Mass is never
// a base stat but a table raises it.
struct Fixture : ::testing::Test {
  PowerStat speed;
  GripStat handling;
  WeightStat mass;
  // Tyres stay locked because only the engine is marked as unlocked by default.
  CarUpgradablePart engine, tyres;
  std::vector<const CarUpgradablePart*> parts{&engine, &tyres};
  PlayerCarAsset asset;

  Fixture() {
    speed.name = "Speed";
    handling.name = "Handling";
    mass.name = "Mass";
    engine.name = "Engine";
    engine.maxUpgradeLevel = 4;
    engine.isUnlockedByDefault = true;
    tyres.name = "Tyres";
    tyres.maxUpgradeLevel = 2;
    asset.carName = "Testa";
    asset.initialCarPaint = PaintMaterial::Create("Blue", PaintType::Solid, {0, 0, 1, 1});
    // The base values add up to 140, the score of a car without upgrades.
    asset.baseStats = {{&speed, 100}, {&handling, 40}};
    // Each table has one increment per level of its part: four for the engine, two for the tyres.
    asset.upgradeTables = {{&engine, &speed, {5, 5, 10, 10}},
                           {&tyres, &speed, {8, 8}},
                           {&engine, &handling, {1, 2, 3, 4}},
                           {&engine, &mass, {7, 7, 7, 7}}};
    // CarData keeps this pointer in shared state, and it points into the fixture. The destructor
    // resets it to null so that no later test reaches a destroyed list.
    CarData::SetUpgradableParts(&parts);
  }
  ~Fixture() override { CarData::SetUpgradableParts(nullptr); }
};

// Records follow the order of the installed parts list, and each takes its unlocked flag from the
// part's default.
TEST_F(Fixture, NewCarHasInitialPaintAndOneLevelZeroRecordPerPartInOrder) {
  CarData car(asset);
  EXPECT_EQ(car.carAssetKey, "Testa");
  EXPECT_EQ(car.paintKey, "Blue");
  ASSERT_EQ(car.upgrades.size(), 2u);
  EXPECT_EQ(car.upgrades[0].upgradeKey, "Engine");
  EXPECT_TRUE(car.upgrades[0].isUnlocked);
  EXPECT_EQ(car.upgrades[1].upgradeKey, "Tyres");
  EXPECT_FALSE(car.upgrades[1].isUnlocked);
  EXPECT_EQ(car.upgrades[1].upgradeLevel, 0);
  EXPECT_TRUE(car.unlockedPaints.empty());
}

TEST_F(Fixture, StatAddsTheFirstNIncrementsOfEveryTableOfThatStat) {
  CarData car(asset);
  EXPECT_EQ(car.GetCarStat(speed), 100);
  EXPECT_EQ(car.GetScore(), 140);
  car.GetUpgradeData(engine).upgradeLevel = 3;
  car.GetUpgradeData(tyres).upgradeLevel = 1;
  EXPECT_EQ(car.GetCarStat(speed), 128);  // 100 + 5 + 5 + 10 + 8
  EXPECT_EQ(speed.GetStatValue(car), 128);
  // Only the engine raises Handling: 40 + 1 + 2 + 3 = 46 at level 3.
  EXPECT_EQ(car.GetCarStat(handling), 46);
  // Mass has no base entry: 0 with an error line, the increments still add, the score ignores it.
  LogCapture log;
  // Quiet mode does not keep lines from the capture, which still finds the error below.
  Log::SetQuiet(true);
  // The base counts as 0 and three engine levels add 7 each, giving 21.
  EXPECT_EQ(car.GetCarStat(mass), 21);
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "car assetTesta doesn't have Mass stat"));
  // The score covers base stats only, so the 21 of Mass is left out.
  EXPECT_EQ(car.GetScore(), 128 + 46);
}

TEST_F(Fixture, MissingRecordIsAppendedAtLevelZeroWithAnErrorAndScoreUnchanged) {
  CarData car(asset);
  car.upgrades.pop_back();  // an old save from before the tyres existed
  // The missing tyres record counts as level 0, so the score equals that of a new car.
  const int before = 140;
  LogCapture log;
  Log::SetQuiet(true);
  UpgradeData& engineRecord = car.GetUpgradeData(engine);
  EXPECT_EQ(car.GetScore(), before);
  Log::SetQuiet(false);
  // The line appears once: the first lookup appends the record and later ones find it.
  EXPECT_EQ(log.Count(LogLevel::Error, "Testa doesn't have upgrade Tyres, creating one"), 1);
  ASSERT_EQ(car.upgrades.size(), 2u);
  EXPECT_EQ(car.upgrades[1].upgradeKey, "Tyres");
  EXPECT_EQ(car.upgrades[1].upgradeLevel, 0);
  // The record handed out before the append is still the car's.
  engineRecord.upgradeLevel = 1;
  // 100 + 5 = 105 is reached only if the write through the earlier reference landed in the car's
  // own record.
  EXPECT_EQ(car.GetCarStat(speed), 105);
}

// The locked reason wins even at the maximum level, while IsMaxLevel looks at the level alone and
// ignores the lock. Level 5 of 4 still counts as maxed out.
TEST_F(Fixture, UpgradeCheckReportsLockedBeforeMaxedOut) {
  struct Case {
    bool unlocked;
    int level;
    bool can;
    const char* reason;
    bool max;
  };
  for (const Case& c : {Case{true, 0, true, "", false}, Case{true, 3, true, "", false},
                        Case{true, 4, false, "Engine is maxed out", true},
                        Case{true, 5, false, "Engine is maxed out", true},
                        Case{false, 0, false, "Engine need to be unlocked", false},
                        Case{false, 4, false, "Engine need to be unlocked", true}}) {
    UpgradeData d(engine);
    d.isUnlocked = c.unlocked;
    d.upgradeLevel = c.level;
    // Starts with old text to show that a successful check clears the reason instead of leaving it
    // alone.
    std::string reason = "stale";
    EXPECT_EQ(engine.CanBeUpgraded(d, reason), c.can) << c.level;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(engine.IsMaxLevel(d), c.max) << c.level;
  }
  CarUpgradablePart plain;
  UpgradeData d(plain);
  d.upgradeLevel = 10;
  EXPECT_TRUE(plain.IsMaxLevel(d));  // the default maximum is 10
}

TEST_F(Fixture, UpgradeRaisesOneLevelSendsTheEventAndCallsBack) {
  UpgradeData d(engine);
  d.upgradeLevel = 2;
  std::vector<std::string> events;
  Subscription s = UpgradeData::CustomEvent.Subscribe(
      [&](const std::string& name, const std::string& value) { events.push_back(name + ":" + value); });
  int callbacks = 0;
  d.UpgradedCallback = [&] { ++callbacks; };
  d.Upgrade();
  EXPECT_EQ(d.upgradeLevel, 3);
  // The event carries the level after the upgrade, so going from 2 to 3 sends "Engine-3".
  EXPECT_EQ(events, std::vector<std::string>{"upgrade:Engine-3"});
  EXPECT_EQ(callbacks, 1);
}

TEST_F(Fixture, RecordSavesFieldsInOrderAndLoadsBackResolvingTheAsset) {
  CarData car(asset);
  car.GetUpgradeData(engine).upgradeLevel = 2;
  // Compares the whole text, so renaming or reordering a saved field fails here.
  EXPECT_EQ(car.ToJson().dump(),
            R"({"carAssetKey":"Testa","paintKey":"Blue","upgrades":[{"isUnlocked":true,"upgradeKey":"Engine",)"
            R"("upgradeLevel":2},{"isUnlocked":false,"upgradeKey":"Tyres","upgradeLevel":0}],"unlockedPaints":[]})");

  // An old record with values in unlockedPaints loads without effect on anything else.
  auto j = nlohmann::ordered_json::parse(car.ToJson().dump());
  j["unlockedPaints"] = {true, false};
  RecordRepairs repairs;
  CarData loaded = CarData::FromJson(j, repairs, "car");
  EXPECT_TRUE(repairs.empty());
  // Reading the JSON restores only the key. The asset pointer stays null until OnLoad finds the
  // asset with that name, so OnLoad must come before any stat is read.
  EXPECT_EQ(loaded.CarAsset, nullptr);
  loaded.OnLoad({&asset});
  EXPECT_EQ(loaded.CarAsset, &asset);
  // The saved engine level 2 counts again: 100 + 5 + 5 = 110.
  EXPECT_EQ(loaded.GetCarStat(speed), 110);

  // A key that matches no asset leaves the pointer null and does not throw.
  CarData unknown = CarData::FromJson(nlohmann::ordered_json{{"carAssetKey", "testa"}}, repairs, "car");
  unknown.OnLoad({&asset});  // keys are case-sensitive
  EXPECT_EQ(unknown.CarAsset, nullptr);
}

TEST(ItemData, SavedInFieldOrderAndReadBack) {
  ItemData item{"PearlRose", "", true, false};
  // The ordered JSON type keeps insertion order, so this pins the order in which ToJson adds the
  // fields.
  EXPECT_EQ(item.ToJson().dump(), R"({"itemID":"PearlRose","typeID":"","isUnlocked":true,"isBought":false})");
  RecordRepairs repairs;
  const ItemData back = ItemData::FromJson(nlohmann::ordered_json::parse(item.ToJson().dump()), repairs, "item");
  EXPECT_TRUE(repairs.empty());
  EXPECT_EQ(back.itemID, "PearlRose");
  EXPECT_TRUE(back.isUnlocked);
}

TEST(BaseItem, PriceByCurrency) {
  CarPaintItem item;
  item.cashPrice = 1500;
  item.premiumPrice = 15;
  EXPECT_EQ(item.GetPrice(Currency::Soft), 1500);
  EXPECT_EQ(item.GetPrice(Currency::Premium), 15);
  // A currency value outside the two known ones must throw, not fall back to one of the prices.
  EXPECT_THROW(item.GetPrice(static_cast<Currency>(2)), std::out_of_range);
  item.material = PaintMaterial::Create("Lime", PaintType::Metallic, {0.5f, 0.8f, 0.1f, 1});
  // The item has no colour of its own here; it reports that of its paint material.
  EXPECT_EQ(item.GetMainColor(), glm::vec4(0.5f, 0.8f, 0.1f, 1));
}

}  // namespace
}  // namespace td
