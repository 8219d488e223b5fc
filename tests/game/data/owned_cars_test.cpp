// Owned cars, upgrades and paints through the real game and its catalogue.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_paint_item.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/cars_manager.h"
#include "game/data/customization_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// Opens its own store on the file, so it sees what has reached the disk and not what the running
// game holds in memory. A missing key reads as an empty string.
std::string Saved(const std::string& dataDir, const std::string& key) {
  return PreferenceStore(dataDir + "/prefs.json").GetString(key, "");
}

const CarCatalogue& Catalogue() { return CarCatalogue::Current(); }
CarVariables& Holders() { return CarVariables::Instance(); }

// The car market's side of a purchase: pay, then hand the new car to the inventory.
std::shared_ptr<CarData> BuyCar(const std::string& carName) {
  // The cast gives null for an unknown name or a car that is not a PlayerCarAsset, and the price
  // is read right after, so carName must be a player car in the catalogue.
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(Catalogue().FindCar(carName));
  // EXPECT is used because ASSERT cannot return from a function with a result. A failed payment
  // therefore marks the test as failed but still adds the car.
  EXPECT_TRUE(Managers::GetManager<Wallet>()->TrySpendSoftCurrency(asset->price));
  auto car = std::make_shared<CarData>(*asset);
  // The inventory shares this object with the caller, so a test can change the returned car and
  // see the game use it.
  Managers::GetManager<PlayerInventory>()->AddCar(car);
  return car;
}

TEST(OwnedCars, ANewPlayerOwnsNothingHasNothingSelectedAndNoPaintBought) {
  GameHarness game;
  EXPECT_TRUE(Managers::GetManager<PlayerInventory>()->Data().cars.empty());
  EXPECT_EQ(Holders().selectedCarForRace.Value(), nullptr);
  EXPECT_EQ(Holders().selectedCarInMenu.Value(), nullptr);
  const auto& bought = Managers::GetManager<CustomizationManager>()->Data().carPaintItemsData;
  // The record already has one locked entry for each paint in the catalogue, in catalogue order,
  // before anything is bought.
  ASSERT_EQ(bought.size(), Catalogue().carPaintItems.size());
  for (size_t i = 0; i < bought.size(); ++i) {
    EXPECT_EQ(bought[i].itemID, Catalogue().carPaintItems[i]->name);
    EXPECT_FALSE(bought[i].isUnlocked);
  }
  game.Quit();
  EXPECT_EQ(Saved(game.dataDir(), "PlayerInventory"), R"({"cars":[],"lastUsedCar":""})");
  EXPECT_EQ(Saved(game.dataDir(), "CarsManager"), "{}");
  EXPECT_EQ(Saved(game.dataDir(), "UpgradesManager"), "{}");
  // Only the start of the record is matched, up to the end of the first paint's entry, so the test
  // does not depend on the paints after it.
  EXPECT_EQ(Saved(game.dataDir(), "CustomizationManager")
                .rfind(R"({"carPaintItemsData":[{"itemID":")" + Catalogue().carPaintItems[0]->name +
                           R"(","typeID":"","isUnlocked":false,"isBought":false},)",
                       0),
            0u);
}

TEST(OwnedCars, TheFirstCarBoughtIsSelectedForMenuAndRaceAndStaysSoAfterARestart) {
  GameHarness game;
  auto car = BuyCar("Comet");
  EXPECT_EQ(Holders().selectedCarInMenu.Value(), car);
  EXPECT_EQ(Holders().selectedCarForRace.Value(), car);
  EXPECT_EQ(Managers::GetManager<PlayerInventory>()->Data().lastUsedCar, "Comet");
  // A new player has 17000, so the Comet costs 15000.
  EXPECT_EQ(Managers::GetManager<Wallet>()->softCurrency->Value(), 2000);

  // The restart rebuilds the car from its record as a new object, so it is compared by key and
  // catalogue asset and not with the old pointer.
  game.Reboot();
  const auto& selected = Holders().selectedCarForRace.Value();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->carAssetKey, "Comet");
  EXPECT_EQ(selected->CarAsset, Catalogue().FindCar("Comet"));
  // Menu and race share one object. With two copies, an upgrade made in the menu would not reach
  // the race.
  EXPECT_EQ(Holders().selectedCarInMenu.Value(), selected);
  game.Quit();
  const std::string saved = Saved(game.dataDir(), "PlayerInventory");
  EXPECT_EQ(saved.rfind(R"({"cars":[{"carAssetKey":"Comet","paintKey":")", 0), 0u) << saved;
  EXPECT_NE(saved.find(R"("upgrades":[{"isUnlocked":true,"upgradeKey":"Engine","upgradeLevel":0},)"),
            std::string::npos);
  // The three checks cover the head, the Engine entry and the tail of the record. The paint key
  // and the other parts in between are left open.
  EXPECT_NE(saved.find(R"(],"unlockedPaints":[]}],"lastUsedCar":"Comet"})"), std::string::npos) << saved;
}

TEST(OwnedCars, TheCarSelectedForTheRaceOrElseInTheMenuIsRememberedAtSave) {
  GameHarness game;
  auto first = BuyCar("Pip");
  auto second = BuyCar("Vesper");
  auto& inventory = *Managers::GetManager<PlayerInventory>();

  // The two selections differ on purpose, so the saved name shows which one wins: the race car,
  // Pip.
  Holders().selectedCarInMenu.SetValue(second);
  Holders().selectedCarForRace.SetValue(first);
  inventory.SaveData();
  EXPECT_EQ(inventory.Data().lastUsedCar, "Pip");

  // With no race car the menu selection, Vesper, is taken instead.
  Holders().selectedCarForRace.SetValue(nullptr);
  inventory.SaveData();
  EXPECT_EQ(inventory.Data().lastUsedCar, "Vesper");

  // With nothing selected the last known name stays; it is not cleared, so the next start can
  // still restore Vesper.
  Holders().selectedCarInMenu.SetValue(nullptr);
  inventory.SaveData();
  EXPECT_EQ(inventory.Data().lastUsedCar, "Vesper");
}

TEST(OwnedCars, ALastUsedCarThatIsNotOwnedSelectsNothing) {
  TempDir dir;
  {
    // The inner scope closes this store before the game opens the same file.
    PreferenceStore store(dir.path() + "/prefs.json");
    // The owned car is "Pip" but the last used one is "pip". Keys match by exact case, so the car
    // is owned yet not selected.
    store.SetString("PlayerInventory",
                    R"({"cars":[{"carAssetKey":"Pip","paintKey":"TaxiYellow","upgrades":[],"unlockedPaints":[]}],)"
                    R"("lastUsedCar":"pip"})");
    store.Save();
  }
  GameOptions options;
  options.dataDir = dir.path();
  GameHarness game(options);
  EXPECT_EQ(Managers::GetManager<PlayerInventory>()->Data().cars.size(), 1u);
  EXPECT_EQ(Holders().selectedCarForRace.Value(), nullptr);
  EXPECT_EQ(Holders().selectedCarInMenu.Value(), nullptr);
}

TEST(OwnedCars, ASavedCarMissingFromTheCatalogueStaysInTheSaveButOutOfTheGarage) {
  TempDir dir;
  // Kept as a string so that the end of the test can look for exactly the same text in the new
  // save.
  const std::string ghost = R"({"carAssetKey":"Ghost","paintKey":"JetBlack","upgrades":[],"unlockedPaints":[]})";
  {
    PreferenceStore store(dir.path() + "/prefs.json");
    store.SetString("PlayerInventory", R"({"cars":[)" + ghost + R"(],"lastUsedCar":"Ghost"})");
    store.Save();
  }
  GameOptions options;
  options.dataDir = dir.path();
  LogCapture log;
  // The warning is logged while the game boots, so the capture has to be in place before the
  // harness is built.
  Log::SetQuiet(true);
  GameHarness game(options);
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Saved car Ghost is not in the catalogue; it is kept in the save"));
  EXPECT_TRUE(Managers::GetManager<PlayerInventory>()->Data().cars.empty());
  EXPECT_EQ(Holders().selectedCarForRace.Value(), nullptr);

  // The purchase changes the list of cars, so the save on Quit is a newly written one. The unknown
  // car must be put back into it, while lastUsedCar moves on from Ghost to Pip.
  BuyCar("Pip");
  game.Quit();
  const std::string saved = Saved(dir.path(), "PlayerInventory");
  EXPECT_NE(saved.find(ghost), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("lastUsedCar":"Pip")"), std::string::npos);
}

// ---- Upgrades ----

struct PriceCase {
  float multiplier;
  int baseUpgradePrice;
  int level;
  int cash;
};

// The expected cash is multiplier x base price x (level + 1), cut to a whole number: 2.5 x 150 x
// 10 gives 3750 at level 9. The last two cases lie so close to a whole number that the precision
// of the products decides the result.
TEST(Upgrades, ThePriceGrowsWithTheLevelInSinglePrecision) {
  GameHarness game;
  auto& upgrades = *Managers::GetManager<UpgradesManager>();
  const CarUpgradablePart& engine = *Catalogue().FindPart("Engine");
  const PriceCase cases[] = {
      {6, 400, 0, 2400},     // the authored multiplier on the Comet's base price
      {6, 400, 9, 24000},    // the tenth level costs ten times the first
      {2.5f, 150, 0, 375},
      {2.5f, 150, 9, 3750},
      {0.35f, 100, 0, 35},   // 34 if the products were taken in double precision
      {0.15f, 100, 2, 45},   // 44 if the multiplier were the decimal 0.15
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.baseUpgradePrice << " at level " << c.level);
    // The catalogue's asset is const and shared, so the base price is changed on a copy. The copy
    // is declared before the car and so outlives it.
    PlayerCarAsset asset = *dynamic_cast<const PlayerCarAsset*>(Catalogue().FindCar("Comet"));
    asset.baseUpgradePrice = c.baseUpgradePrice;
    CarData car(asset);
    // The level is set directly, which costs nothing and needs no run of upgrades to reach level
    // 9.
    car.GetUpgradeData(engine).upgradeLevel = c.level;
    upgrades.upgradePricePerLevelMultiplier = c.multiplier;
    EXPECT_EQ(upgrades.GetPriceOfUpgrade(engine, car), c.cash);
    // Both overloads, by catalogue part and by the car's own upgrade entry, must give the same
    // price.
    EXPECT_EQ(upgrades.GetPriceOfUpgrade(car.GetUpgradeData(engine), car), c.cash);
  }
}

TEST(Upgrades, TheGemPriceIsTheCashPriceOverTheConversionTruncated) {
  GameHarness game;
  auto& upgrades = *Managers::GetManager<UpgradesManager>();
  // The pairs below hold only for a conversion of 10, so another value in the content stops the
  // test here.
  ASSERT_EQ(upgrades.softCurrencyToGemsConversion, 10);
  // Integer division drops the rest: 1999 gives 199, and a cash price below 10 costs no gems at
  // all.
  for (auto [cash, gems] : {std::pair{1999, 199}, {1234, 123}, {2400, 240}, {9, 0}, {10, 1}})
    EXPECT_EQ(upgrades.GetGemPriceOfUpgrade(cash), gems) << cash;
}

TEST(Upgrades, AnUpgradeCostingTheWholeBalanceSucceedsAndCountsAtOnce) {
  for (const bool forGems : {false, true}) {
    SCOPED_TRACE(forGems ? "gems" : "cash");
    // Each currency gets its own game, because the first pass empties a balance and raises the
    // level.
    GameHarness game;
    auto car = BuyCar("Comet");
    auto& upgrades = *Managers::GetManager<UpgradesManager>();
    auto& wallet = *Managers::GetManager<Wallet>();
    const CarUpgradablePart& engine = *Catalogue().FindPart("Engine");
    const CarBaseStatType& power = *Catalogue().FindStat("Power");
    const int price = upgrades.GetPriceOfUpgrade(engine, *car);
    IntVariable& balance = forGems ? *wallet.premiumCurrency : *wallet.softCurrency;
    // The balance is set to exactly the price, so the check for enough money must accept equality
    // and leave 0.
    balance.SetValue(forGems ? upgrades.GetGemPriceOfUpgrade(price) : price);
    const int powerBefore = car->GetCarStat(power);
    const int scoreBefore = car->GetScore();
    int updates = 0;
    auto listening = upgrades.CarPartUpdated.Subscribe([&] { ++updates; });

    ASSERT_TRUE(upgrades.UpgradeCar(*car, engine, forGems));
    EXPECT_EQ(balance.Value(), 0);
    EXPECT_EQ(car->GetUpgradeData(engine).upgradeLevel, 1);
    EXPECT_EQ(updates, 1);
    // The higher stat and score are read from the same car without a reload, so the upgrade counts
    // from the moment it is paid.
    EXPECT_GT(car->GetCarStat(power), powerBefore);
    EXPECT_GT(car->GetScore(), scoreBefore);
    // The factor level + 1 goes from 1 to 2, so the next level costs twice the first.
    EXPECT_EQ(upgrades.GetPriceOfUpgrade(engine, *car), 2 * price);
  }
}

TEST(Upgrades, ALockedMaxedOrUnaffordablePartIsRefusedWithNothingChanged) {
  GameHarness game;
  auto car = BuyCar("Comet");
  auto& upgrades = *Managers::GetManager<UpgradesManager>();
  auto& wallet = *Managers::GetManager<Wallet>();
  const CarUpgradablePart& turbo = *Catalogue().FindPart("Turbo");
  const CarUpgradablePart& engine = *Catalogue().FindPart("Engine");
  // If Turbo were unlocked from the start, the first refusal below would not test the lock.
  ASSERT_FALSE(turbo.isUnlockedByDefault);
  int updates = 0;
  auto listening = upgrades.CarPartUpdated.Subscribe([&] { ++updates; });
  // With this much cash the first two refusals can only come from the lock and the level limit.
  wallet.softCurrency->SetValue(10'000'000);

  EXPECT_FALSE(upgrades.UpgradeCar(*car, turbo, false));
  car->GetUpgradeData(engine).upgradeLevel = engine.maxUpgradeLevel;
  EXPECT_FALSE(upgrades.UpgradeCar(*car, engine, false));
  EXPECT_EQ(wallet.softCurrency->Value(), 10'000'000);

  // Back at level 0 only the money is in the way, and it is one short of the price.
  car->GetUpgradeData(engine).upgradeLevel = 0;
  wallet.softCurrency->SetValue(upgrades.GetPriceOfUpgrade(engine, *car) - 1);
  EXPECT_FALSE(upgrades.UpgradeCar(*car, engine, false));
  EXPECT_EQ(wallet.softCurrency->Value(), upgrades.GetPriceOfUpgrade(engine, *car) - 1);
  EXPECT_EQ(car->GetUpgradeData(engine).upgradeLevel, 0);
  // The counter runs across all three refusals, so none of them may announce an update.
  EXPECT_EQ(updates, 0);
}

// ---- Paints ----

TEST(Paints, BuyingAPaintRecordsItAndPutsItOnTheCarBeingCustomisedOnly) {
  GameHarness game;
  auto pip = BuyCar("Pip");
  auto vesper = BuyCar("Vesper");
  // TryUnlockItem is given no car. It paints the one selected in the menu, so the selection is set
  // here and not left to what the purchases did.
  Holders().selectedCarInMenu.SetValue(pip);
  auto& customization = *Managers::GetManager<CustomizationManager>();
  auto& wallet = *Managers::GetManager<Wallet>();
  const CarPaintItem& paint = *Catalogue().FindPaintItem("PearlBlue");
  const std::string vesperPaint = vesper->paintKey;

  const int cash = wallet.softCurrency->Value();
  ASSERT_TRUE(customization.TryUnlockItem(paint, Currency::Soft));
  EXPECT_EQ(wallet.softCurrency->Value(), cash - paint.cashPrice);
  EXPECT_EQ(pip->paintKey, "PearlBlue");
  EXPECT_EQ(vesper->paintKey, vesperPaint);
  EXPECT_TRUE(customization.GetItemData(paint).isUnlocked);

  Holders().selectedCarInMenu.SetValue(vesper);
  const int gems = wallet.premiumCurrency->Value();
  // The paint is already unlocked by the first purchase, yet the second car pays again, this time
  // in premium currency.
  ASSERT_TRUE(customization.TryUnlockItem(paint, Currency::Premium));
  EXPECT_EQ(wallet.premiumCurrency->Value(), gems - paint.premiumPrice) << "every paint change is paid";
  EXPECT_EQ(vesper->paintKey, "PearlBlue");
  EXPECT_TRUE(customization.GetItemData(paint).isUnlocked);

  // One short of the price: the refusal must leave both the car's paint and the paint's entry as
  // they were.
  wallet.premiumCurrency->SetValue(paint.premiumPrice - 1);
  const CarPaintItem& other = *Catalogue().FindPaintItem("MatteOlive");
  EXPECT_FALSE(customization.TryUnlockItem(other, Currency::Premium));
  EXPECT_EQ(vesper->paintKey, "PearlBlue");
  EXPECT_FALSE(customization.GetItemData(other).isUnlocked);
}

TEST(Paints, APaintPutOnSaleAfterTheRecordWasMadeIsRememberedOnceBought) {
  GameHarness game;
  auto car = BuyCar("Pip");
  auto& customization = *Managers::GetManager<CustomizationManager>();
  // A renamed copy stands for a paint that neither the catalogue nor the player's record knows
  // yet.
  CarPaintItem newPaint = *Catalogue().FindPaintItem("SignalRed");
  newPaint.name = "SunsetGold";
  EXPECT_FALSE(customization.GetItemData(newPaint).isUnlocked);
  const size_t entries = customization.Data().carPaintItemsData.size();
  // For an unknown paint the result still carries its id, so callers get a usable locked entry
  // without a null check.
  EXPECT_EQ(customization.GetItemData(newPaint).itemID, "SunsetGold");
  EXPECT_EQ(customization.Data().carPaintItemsData.size(), entries) << "looking does not add an entry";

  // Only the purchase adds the entry. It has to survive the restart although the catalogue has no
  // paint named SunsetGold.
  ASSERT_TRUE(customization.TryUnlockItem(newPaint, Currency::Soft));
  EXPECT_EQ(car->paintKey, "SunsetGold");
  game.Reboot();
  EXPECT_TRUE(Managers::GetManager<CustomizationManager>()->GetItemData(newPaint).isUnlocked);
}

TEST(Paints, APaintKeyWithNoMaterialShowsTheFirstPaintAndKeepsTheKey) {
  GameHarness game;
  auto car = BuyCar("Pip");
  car->paintKey = "NoSuchPaint";
  LogCapture log;
  Log::SetQuiet(true);
  const PaintMaterialPtr paint = Managers::GetManager<CarsManager>()->GetPaint(car->paintKey);
  Log::SetQuiet(false);
  // The fallback changes only what is shown. Writing the first paint's name into the car would
  // lose the player's choice at the next save.
  EXPECT_EQ(paint, Catalogue().availableCarPaints.front());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "paint NoSuchPaint is missing"));
  EXPECT_EQ(car->paintKey, "NoSuchPaint");
  // A known key is found by its name, so the first paint is not simply returned for every request.
  EXPECT_EQ(Managers::GetManager<CarsManager>()->GetPaint("PearlBlue")->name, "PearlBlue");
}

}  // namespace
}  // namespace td::test
