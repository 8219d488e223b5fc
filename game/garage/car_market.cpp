/*
 * Builds the offers from the authored cars and the saved sales, and sells from them. Initialize
 * starts the base and then creates the offers; a purchase goes through BuyCar to AcquireCar, which
 * moves the CarData from the offers to the inventory and records its key as sold. CarPurchased
 * comes after that, so its listeners find the car already sold. AcquireFirstCar skips the payment
 * and raises no event.
 */
#include "game/garage/car_market.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/content_reader.h"
#include "game/data/manager_assets.h"
#include "game/data/player_inventory.h"
#include "game/data/wallet.h"

namespace td {

void CarMarket::Initialize() {
  // The base goes first: CreateOffers needs the saved carsSold, and with an empty list it would
  // offer sold cars again.
  SOManager::Initialize();
  CreateOffers();
}

void CarMarket::CreateOffers() {
  // A second call rebuilds the list with new CarData objects, so an offer held from before is no
  // longer accepted by BuyCar.
  availableOffers.clear();
  for (const PlayerCarAsset* asset : initialCarsInMarket)
    if (!IsSold(asset->carName)) availableOffers.push_back(std::make_shared<CarData>(*asset));
  // A sold car the market no longer lists stays in the record, so it is never offered again.
  for (const std::string& sold : data.carsSold)
    if (std::none_of(initialCarsInMarket.begin(), initialCarsInMarket.end(),
                     [&](const PlayerCarAsset* a) { return a->carName == sold; }))
      Log::Warning("CarMarket: the sold car " + sold + " is not on the market's list; it is kept in the save");
}

bool CarMarket::BuySelectedCar(bool forSoftCurrency) {
  std::shared_ptr<CarData> car = selectedCar ? selectedCar->Value() : nullptr;
  if (!car) {
    Log::Error("No car selected to buy!");
    return false;
  }
  return BuyCar(std::move(car), forSoftCurrency);
}

void CarMarket::AcquireFirstCar() {
  if (!availableOffers.empty()) AcquireCar(availableOffers.front());
}

bool CarMarket::IsSold(const std::string& carName) const {
  return std::find(data.carsSold.begin(), data.carsSold.end(), carName) != data.carsSold.end();
}

bool CarMarket::BuyCar(std::shared_ptr<CarData> carData, bool forSoftCurrency) {
  // Compared by pointer. A sold offer has left the list, so a second tap ends here, before any
  // charge.
  if (!carData || std::find(availableOffers.begin(), availableOffers.end(), carData) == availableOffers.end()) {
    Log::Warning("CarMarket: that car is not on offer");
    return false;
  }
  // Resolved before the payment, so a car without a market price costs nothing.
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(carData->CarAsset);
  if (!asset) return false;
  const bool paid = forSoftCurrency ? wallet->TrySpendSoftCurrency(asset->price)
                                    : wallet->TrySpendPremiumCurrency(asset->priceInGems);
  if (!paid) return false;
  // Passed as a copy, not moved, because the event below still needs the pointer.
  AcquireCar(carData);
  CarPurchased.Invoke(carData);
  return true;
}

void CarMarket::AcquireCar(std::shared_ptr<CarData> carData) {
  std::erase(availableOffers, carData);
  // Recorded before the move below empties carData. CreateOffers looks sold cars up by carName, so
  // the key must be that same text.
  data.carsSold.push_back(carData->carAssetKey);
  inventory->AddCar(std::move(carData));
}

std::shared_ptr<CarMarket> CarMarket::Load(const std::string& contentDir, const ManagerAssets& built) {
  const ContentNode e = ReadContentFile(contentDir, "managers/car_market.json");
  e.ExpectOnly({"name", "initialCarsInMarket"});
  auto market = std::make_shared<CarMarket>();
  market->name = e.String("name");
  market->selectedCar = &CarVariables::Instance().marketOffer;
  market->wallet = built.Find<Wallet>();
  market->inventory = built.Find<PlayerInventory>();
  // BuyCar and AcquireCar use both pointers unchecked, so a missing one must stop the load.
  if (!market->wallet || !market->inventory) e.At("name").Fail("the market needs the Wallet and the PlayerInventory");
  for (const std::string& carName : e.Strings("initialCarsInMarket")) {
    const auto* car = dynamic_cast<const PlayerCarAsset*>(CarCatalogue::Current().FindCar(carName));
    if (!car) e.At("initialCarsInMarket").Fail("no player car is named \"" + carName + "\"");
    // A car listed twice would get two offers, and buying one would leave the other on sale.
    if (std::find(market->initialCarsInMarket.begin(), market->initialCarsInMarket.end(), car) !=
        market->initialCarsInMarket.end())
      e.At("initialCarsInMarket").Fail("\"" + carName + "\" is listed twice");
    market->initialCarsInMarket.push_back(car);
  }
  if (market->initialCarsInMarket.empty()) e.At("initialCarsInMarket").Fail("the market must sell at least one car");
  return market;
}

}  // namespace td
