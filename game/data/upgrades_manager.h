#pragma once
// Prices and sells upgrade levels of a car's parts, for cash or gems. The new level lives in the
// car's own record and is saved with the inventory. The upgrade screen listens to CarPartUpdated.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/currency.h"
#include "game/data/so_manager.h"

namespace td {

class CarBaseStatType;
class CarData;
class CarUpgradablePart;
class UpgradeData;
class Wallet;

struct UpgradesManagerData : SOManagerData {};
TD_JSON_RECORD(UpgradesManagerData)

class UpgradesManager : public SOManager<UpgradesManagerData> {
 public:
  // Authored.
  Wallet* wallet = nullptr;
  float upgradePricePerLevelMultiplier = 0;
  std::vector<const CarBaseStatType*> baseStatsTypes;
  // The global order of parts: every new car gets one upgrade record per entry, in this order.
  std::vector<const CarUpgradablePart*> upgradableParts;
  float softCurrencyToGemsConversion = 10;  // cash per gem

  // After every upgrade bought.
  Event<> CarPartUpdated;
  // Shows the not-enough-currency popup of that currency when a wallet is short. The popup lives
  // on a floor above; the garage's screens install it. Unset, a short wallet only refuses.
  static inline std::function<void(Currency)> ShowNotEnoughCurrency;

  // Cash price of the next level: floor(multiplier x (level + 1) x the car's base upgrade price),
  // taken in single precision.
  int GetPriceOfUpgrade(const CarUpgradablePart& part, CarData& carData);
  int GetPriceOfUpgrade(const UpgradeData& upgradeData, const CarData& carData) const;
  // The same level in gems: the cash price over the conversion, truncated.
  int GetGemPriceOfUpgrade(int cashPrice) const;
  // Buys one level. False, with nothing spent, for a locked or maxed part or when the wallet is
  // short (then with the not-enough-currency popup of the chosen currency).
  bool UpgradeCar(CarData& carData, const CarUpgradablePart& part, bool forGems);
};

}  // namespace td
