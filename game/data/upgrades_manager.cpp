/*
 * Prices the next level of a part and sells it. UpgradeCar finds the part's record in the car,
 * prices it in cash, converts that to gems if asked, and charges the wallet once the part allows
 * the upgrade. The record rises after the payment and CarPartUpdated comes last, so its listeners
 * find the new level.
 */
#include "game/data/upgrades_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/upgrade_data.h"
#include "game/data/wallet.h"

namespace td {
namespace {
// A price past the int range (broken tuning) stays the largest price rather than wrapping to a
// negative, free one.
int ToPrice(float value) {
  // The negated test also catches NaN, which compares false with everything. INT_MAX as a float
  // rounds up to 2147483648, so a value below it does not overflow upwards in the cast.
  if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
}  // namespace

int UpgradesManager::GetPriceOfUpgrade(const CarUpgradablePart& part, CarData& carData) {
  return GetPriceOfUpgrade(carData.GetUpgradeData(part), carData);
}

int UpgradesManager::GetPriceOfUpgrade(const UpgradeData& upgradeData, const CarData& carData) const {
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(carData.CarAsset);
  if (!asset) {
    Log::Error(carData.carAssetKey + " is not a player car and has no upgrade price");
    return std::numeric_limits<int>::max();
  }
  // With a multiplier of 0.5, level 2 and a base price of 300 this is 0.5 x 3 = 1.5, and the price
  // is 450.
  const float perLevel = upgradePricePerLevelMultiplier * static_cast<float>(upgradeData.upgradeLevel + 1);
  const float price = perLevel * static_cast<float>(asset->baseUpgradePrice);
  return ToPrice(std::floor(price));
}

int UpgradesManager::GetGemPriceOfUpgrade(int cashPrice) const {
  // At 10 cash per gem, a cash price of 459 gives 45 gems.
  return ToPrice(std::trunc(static_cast<float>(cashPrice) / softCurrencyToGemsConversion));
}

bool UpgradesManager::UpgradeCar(CarData& carData, const CarUpgradablePart& part, bool forGems) {
  UpgradeData& record = carData.GetUpgradeData(part);
  int amount = GetPriceOfUpgrade(record, carData);
  if (forGems) amount = GetGemPriceOfUpgrade(amount);
  std::string reason;
  // Asked before the wallet is touched, because nothing below gives money back.
  if (!part.CanBeUpgraded(record, reason)) return false;
  const bool paid = forGems ? wallet->TrySpendPremiumCurrency(amount) : wallet->TrySpendSoftCurrency(amount);
  if (!paid) {
    if (ShowNotEnoughCurrency) ShowNotEnoughCurrency(forGems ? Currency::Premium : Currency::Soft);
    return false;
  }
  record.Upgrade();
  CarPartUpdated.Invoke();
  return true;
}

}  // namespace td
