/*
 * Reads the manager list from the content folder and builds one manager per entry, wired to the
 * shared balances, the selected-car holders and the car catalogue. Read walks the entries in file
 * order, tries the built-in types first and then the makers registered through AddManagerType, and
 * appends each finished manager to the list. A manager can therefore only be wired to those listed
 * above it. A ContentError raised on the way ends the whole build, and Load turns it into a log
 * line and nullptr.
 */
#include "game/data/manager_assets.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_variables.h"
#include "game/data/cars_manager.h"
#include "game/data/content_reader.h"
#include "game/data/customization_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/player_inventory.h"
#include "game/data/player_settings_manager.h"
#include "game/data/progress_manager.h"
#include "game/data/rewards_manager.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"

namespace td {
namespace {

constexpr const char* kFile = "managers/managers.json";

// A manager that must be listed before this entry, since this one uses it when it initialises.
template <class T>
T* Earlier(const ManagerAssets& built, const ContentNode& entry, const char* typeName) {
  // Finds listed managers only, because Read appends an entry after it has been built; the same
  // order later drives initialisation.
  T* manager = built.Find<T>();
  if (!manager) entry.At("type").Fail(std::string("needs a ") + typeName + " listed before it");
  return manager;
}

int AtLeast(const ContentNode& entry, std::string_view key, int minimum) {
  const int value = entry.Int(key);
  if (value < minimum) entry.At(key).Fail("must be at least " + std::to_string(minimum));
  return value;
}

// The fallback is checked like an authored value, so a fallback of 0 makes the key mandatory while
// 10 makes it optional.
float Positive(const ContentNode& entry, std::string_view key, float fallback) {
  const float value = entry.Has(key) ? entry.Float(key) : fallback;
  // Negated so that a NaN, which compares false with everything, is refused too.
  if (!(value > 0)) entry.At(key).Fail("must be above 0");
  return value;
}

// A function-local static is constructed on first use, so a type can be registered during static
// initialisation of another source file without depending on the order.
std::map<std::string, ManagerAssets::Maker>& Makers() {
  static std::map<std::string, ManagerAssets::Maker> makers;
  return makers;
}

// ---- The managers of the player's state ----

std::shared_ptr<SOManagerBase> MakeDataManager(const std::string& type, const ContentNode& e, ManagerAssets& built) {
  const CarCatalogue& catalogue = CarCatalogue::Current();
  CarVariables& cars = CarVariables::Instance();
  if (type == "PlayerSettingsManager") {
    e.ExpectOnly({"type", "name"});
    return std::make_shared<PlayerSettingsManager>();
  }
  if (type == "Wallet") {
    e.ExpectOnly({"type", "name"});
    auto wallet = std::make_shared<Wallet>();
    // These are the same two variables ManagerAssets holds, not new ones, so the wallet and the
    // screens see one balance.
    wallet->softCurrency = built.softCurrency;
    wallet->premiumCurrency = built.premiumCurrency;
    return wallet;
  }
  if (type == "CarsManager") {
    e.ExpectOnly({"type", "name"});
    auto manager = std::make_shared<CarsManager>();
    // Both holders belong to the CarVariables instance; PlayerInventory gets the same two
    // addresses below, so a selection made there is seen here.
    manager->selectedCarForRace = &cars.selectedCarForRace;
    manager->selectedCarInMenu = &cars.selectedCarInMenu;
    manager->availableCars = catalogue.availableCars;
    manager->availableCarPaints = catalogue.availableCarPaints;
    return manager;
  }
  if (type == "PlayerInventory") {
    e.ExpectOnly({"type", "name"});
    auto inventory = std::make_shared<PlayerInventory>();
    // It resolves its cars and selects one when it loads: the catalogue side must be up first.
    inventory->carsManager = Earlier<CarsManager>(built, e, "CarsManager");
    inventory->selectedCarForRace = &cars.selectedCarForRace;
    inventory->selectedCarInMenu = &cars.selectedCarInMenu;
    return inventory;
  }
  if (type == "UpgradesManager") {
    e.ExpectOnly({"type", "name", "upgradePricePerLevelMultiplier", "softCurrencyToGemsConversion"});
    auto upgrades = std::make_shared<UpgradesManager>();
    upgrades->wallet = Earlier<Wallet>(built, e, "Wallet");
    upgrades->upgradePricePerLevelMultiplier = Positive(e, "upgradePricePerLevelMultiplier", 0);
    upgrades->softCurrencyToGemsConversion = Positive(e, "softCurrencyToGemsConversion", 10);
    // Raw pointers into the catalogue: its stats have to outlive this manager.
    for (auto& stat : catalogue.stats) upgrades->baseStatsTypes.push_back(stat.get());
    // The catalogue's order of parts is the one every new car record is built in.
    upgrades->upgradableParts = catalogue.upgradableParts;
    return upgrades;
  }
  if (type == "CustomizationManager") {
    e.ExpectOnly({"type", "name"});
    auto customization = std::make_shared<CustomizationManager>();
    // Customisation follows the car selected in the menu, not the one selected for the race.
    customization->selectedCar = &cars.selectedCarInMenu;
    for (auto& item : catalogue.carPaintItems) customization->carPaintItems.push_back(item.get());
    customization->wallet = Earlier<Wallet>(built, e, "Wallet");
    return customization;
  }
  if (type == "ProgressManager") {
    e.ExpectOnly({"type", "name", "expPerLevelTresholds", "partNeededToUnlockUpgrades"});
    auto progress = std::make_shared<ProgressManager>();
    progress->expPerLevelTresholds = e.Ints("expPerLevelTresholds");
    if (progress->expPerLevelTresholds.size() < 2)
      e.At("expPerLevelTresholds").Fail("needs an unused entry for level 0 and at least one threshold");
    // Starts at 1 because entry 0 is never used as a threshold. With {0, 100, 250}, level 1 needs
    // 100 and level 2 needs 250, and level 3 is the top.
    for (size_t i = 1; i < progress->expPerLevelTresholds.size(); ++i)
      if (progress->expPerLevelTresholds[i] < 1) e.At("expPerLevelTresholds").Fail("a threshold must be at least 1");
    progress->partNeededToUnlockUpgrades = e.String("partNeededToUnlockUpgrades");
    return progress;
  }
  if (type == "RewardsManager") {
    e.ExpectOnly({"type", "name", "perfectShiftBonus", "nitroBonus", "raceBonus", "perfectStartBonus"});
    auto rewards = std::make_shared<RewardsManager>();
    rewards->perfectShiftBonus = AtLeast(e, "perfectShiftBonus", 0);
    rewards->nitroBonus = AtLeast(e, "nitroBonus", 0);
    rewards->raceBonus = AtLeast(e, "raceBonus", 0);
    rewards->perfectStartBonus = AtLeast(e, "perfectStartBonus", 0);
    return rewards;
  }
  if (type == "EnergyManager") {
    e.ExpectOnly({"type", "name", "initialMaxEnergy", "initialEnergy", "energyGainIntervalInMinutes"});
    auto energy = std::make_shared<EnergyManager>();
    energy->initialMaxEnergy = AtLeast(e, "initialMaxEnergy", 1);
    energy->initialEnergy = AtLeast(e, "initialEnergy", 0);
    energy->energyGainIntervalInMinutes = AtLeast(e, "energyGainIntervalInMinutes", 1);
    return energy;
  }
  // Not an error yet: Read takes nullptr as the sign to look among the registered makers.
  return nullptr;
}

std::unique_ptr<ManagerAssets> Read(const std::string& contentDir) {
  const ContentNode root = ReadContentFile(contentDir, kFile);
  root.ExpectOnly({"soManagers"});
  auto assets = std::make_unique<ManagerAssets>();
  assets->softCurrency->name = "SoftCurrency";
  assets->premiumCurrency->name = "PremiumCurrency";
  std::set<std::string> names;
  for (const ContentNode& entry : root.Items("soManagers")) {
    const std::string type = entry.String("type");
    const std::string name = entry.String("name");
    // The name is the key a manager saves its record under, so two managers sharing one would
    // overwrite each other's record.
    if (!names.insert(name).second) entry.At("name").Fail("another manager already saves under \"" + name + "\"");
    std::shared_ptr<SOManagerBase> manager = MakeDataManager(type, entry, *assets);
    if (!manager) {
      // Reached only when no built-in type matched, so a maker registered under a built-in type's
      // name is not used.
      auto maker = Makers().find(type);
      if (maker == Makers().end()) entry.At("type").Fail("unknown manager type \"" + type + "\"");
      manager = maker->second(entry, *assets);
    }
    // Set once the maker has returned, so a maker cannot rely on it, but before anything
    // initialises the manager, which loads its record by this name.
    manager->name = name;
    assets->soManagers.push_back(std::move(manager));
  }
  return assets;
}

}  // namespace

// Only ContentError is caught; other exceptions pass through to the caller. A half-built list is
// freed as the error leaves Read.
std::unique_ptr<ManagerAssets> ManagerAssets::Load(const std::string& contentDir) {
  try {
    return Read(contentDir);
  } catch (const ContentError& e) {
    Log::Error(std::string("Content error: ") + e.what());
    return nullptr;
  }
}

// Registering a type again replaces its earlier maker. Registration has to happen before Load,
// which looks the type up while reading the list.
void ManagerAssets::AddManagerType(std::string type, Maker make) { Makers()[std::move(type)] = std::move(make); }

}  // namespace td
