#include "game/app/commands/greedy_shopper.h"

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_upgradable_part.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/upgrades_manager.h"
#include "game/data/wallet.h"
#include "game/garage/car_market.h"

namespace td {

namespace {

int PriceOf(const CarData& offer) {
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(offer.CarAsset);
  return asset ? asset->price : 0;
}

}  // namespace

GreedyShopper::GreedyShopper()
    : wallet(Managers::FindManager<Wallet>()),
      upgrades(Managers::FindManager<UpgradesManager>()),
      market(Managers::FindManager<CarMarket>()),
      inventory(Managers::FindManager<PlayerInventory>()) {}

bool GreedyShopper::Ready() const { return wallet && upgrades && market && inventory; }

bool GreedyShopper::Best(Option& best) {
  if (!Ready()) return false;
  const std::shared_ptr<CarData> raced = CarVariables::Instance().selectedCarForRace.Value();
  const int score = raced ? raced->GetScore() : 0;
  bool found = false;
  // Score per cash, compared without division: a/b > c/d as a*d > c*b.
  auto consider = [&](const Option& option) {
    if (option.gain <= 0 || option.price <= 0) return;
    if (!found || int64_t{option.gain} * best.price > int64_t{best.gain} * option.price) {
      best = option;
      found = true;
    }
  };
  if (raced) {
    for (const CarUpgradablePart* part : upgrades->upgradableParts) {
      UpgradeData& record = raced->GetUpgradeData(*part);
      std::string reason;
      if (!part->CanBeUpgraded(record, reason)) continue;
      CarData next(*raced);
      next.GetUpgradeData(*part).upgradeLevel += 1;  // as the upgrade screen previews a level
      consider({nullptr, part, next.GetScore() - score, upgrades->GetPriceOfUpgrade(*part, *raced)});
    }
  }
  // A car is worth its lead over the raced car's own stock score: the levels bought for the old car
  // are spent either way, and a new car takes levels of its own. One that would race worse than the
  // raced car does now is no buy at all.
  const int stock = raced && raced->CarAsset ? CarData(*raced->CarAsset).GetScore() : 0;
  for (const std::shared_ptr<CarData>& offer : market->availableOffers) {
    const int offerScore = offer->GetScore();
    if (offerScore > score) consider({offer, nullptr, offerScore - stock, PriceOf(*offer)});
  }
  return found;
}

bool GreedyShopper::Buy(const Option& option, Purchase& bought) {
  if (option.car) {
    const std::string name = option.car->carAssetKey;
    if (!market->BuyCar(option.car, true)) return false;
    bought.what = name;
  } else {
    const std::shared_ptr<CarData> raced = CarVariables::Instance().selectedCarForRace.Value();
    if (!raced || !upgrades->UpgradeCar(*raced, *option.part, false)) return false;
    bought.what = raced->carAssetKey + " " + option.part->name + " " +
                  std::to_string(raced->GetUpgradeData(*option.part).upgradeLevel);
  }
  bought.price = option.price;
  const std::shared_ptr<CarData> raced = CarVariables::Instance().selectedCarForRace.Value();
  bought.scoreAfter = raced ? raced->GetScore() : 0;
  return true;
}

std::vector<Purchase> GreedyShopper::SpendAll() {
  std::vector<Purchase> bought;
  Option best;
  while (Best(best) && best.price <= wallet->softCurrency->Value()) {
    Purchase purchase;
    if (!Buy(best, purchase)) break;
    bought.push_back(std::move(purchase));
  }
  return bought;
}

int GreedyShopper::NextPrice() {
  Option best;
  return Best(best) ? best.price : 0;
}

}  // namespace td
