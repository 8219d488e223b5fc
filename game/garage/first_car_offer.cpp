#include "game/garage/first_car_offer.h"

#include <memory>
#include <string>

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/garage/car_market.h"
#include "game/modes/popup_utils.h"

namespace td {

bool OfferFirstCarIfNeeded(std::function<void()> afterPurchase) {
  const PlayerInventory* inventory = Managers::FindManager<PlayerInventory>();
  CarMarket* market = Managers::FindManager<CarMarket>();
  if (!inventory || !market || !inventory->Data().cars.empty() || market->availableOffers.empty()) return false;
  // The starter car is the market's first car; when it was sold (and the car since lost) the first
  // offer left stands in for it.
  const std::shared_ptr<CarData> offer = market->availableOffers.front();
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(offer->CarAsset);
  if (!asset) return false;
  UIPopup* popup = PopupUtils::GetOneButtonPopup(
      PopupCharacter::Parker(), "You need a car to race. Take the " + asset->carName + " to start with!",
      "FIRST CAR", "BUY " + std::to_string(asset->price));
  if (!popup) return false;
  popup->SetButtonsCallbacks({[popup, offer, afterPurchase = std::move(afterPurchase)] {
    CarMarket* market = Managers::FindManager<CarMarket>();
    // A second tap while the popup fades out finds the car bought and does nothing.
    if (!market || market->IsSold(offer->carAssetKey)) return;
    popup->Hide();
    if (market->BuyCar(offer, true))
      afterPurchase();
    else
      PopupUtils::ShowNoCurrencyPopup(Currency::Soft);
  }});
  popup->Show();
  return true;
}

}  // namespace td
