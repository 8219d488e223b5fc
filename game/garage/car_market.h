#pragma once
// The car market: every car the player can buy, in the authored order, and which of them were sold.
// It builds a fresh offer for each car not sold yet when it starts; buying one charges the wallet,
// hands the offer itself to the inventory (which selects it) and remembers the car as sold. Authored
// in content/managers/car_market.json and added after the managers of the player's state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/car_variables.h"
#include "game/data/so_manager.h"

namespace td {

class CarData;
class PlayerCarAsset;
class PlayerInventory;
class Wallet;
struct ManagerAssets;

struct CarMarketData : SOManagerData {
  std::vector<std::string> carsSold;  // carNames, in order of acquisition; only grows
};
TD_JSON_RECORD(CarMarketData, carsSold)

class CarMarket : public SOManager<CarMarketData> {
 public:
  // Authored.
  CarDataVariable* selectedCar = nullptr;  // the offer selected in the details view
  Wallet* wallet = nullptr;
  PlayerInventory* inventory = nullptr;
  // Every car on sale, in display order; the first is the starter car.
  std::vector<const PlayerCarAsset*> initialCarsInMarket;

  // The offers for the cars not sold, in the order of initialCarsInMarket. Built at start.
  std::vector<std::shared_ptr<CarData>> availableOffers;

  Event<std::shared_ptr<CarData>> CarPurchased;

  void Initialize() override;
  void CreateOffers();
  // Charges the car's cash price (or its gem price) all or nothing, then acquires it. False, with
  // nothing changed, when the money is short or the car is not one of the current offers (an offer
  // already bought by an earlier tap).
  // By value: a caller may hand in the offer list's own element, which the purchase removes.
  bool BuyCar(std::shared_ptr<CarData> carData, bool forSoftCurrency);
  // BuyCar with the selected offer; false, with an error line, when none is selected.
  bool BuySelectedCar(bool forSoftCurrency);
  // Gives an offer without payment.
  void AcquireCar(std::shared_ptr<CarData> carData);
  // Gives the first offer without payment (for the tutorial's wiring).
  void AcquireFirstCar();
  bool IsSold(const std::string& carName) const;

  // Reads managers/car_market.json; the wallet and the inventory must be among `built`. Throws
  // ContentError.
  static std::shared_ptr<CarMarket> Load(const std::string& contentDir, const ManagerAssets& built);
};

}  // namespace td
