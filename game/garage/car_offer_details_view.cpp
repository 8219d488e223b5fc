/*
 * Shows the car held by the shared selection variable and buys it. While the view is open, a
 * subscription redraws picture, score and bars on each change of that variable; it ends as soon as
 * hiding starts. Prices are written by a separate method, RefreshPrice, which ShowCar doesn't
 * call.
 */
#include "game/garage/car_offer_details_view.h"

#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_sound.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/garage/car_carousel_selection.h"
#include "game/garage/car_market.h"
#include "game/garage/car_stat_bar.h"
#include "game/modes/popup_utils.h"

namespace td {

void CarOfferDetailsView::OnShowStarted() {
  if (selectedCarDataVariable)
    whileShown += selectedCarDataVariable->OnValueChanged.Subscribe([this](const std::shared_ptr<CarData>&) { ShowCar(); });
  RefreshPrice();
  if (CarCarouselSelection* carousel = carouselSelection.get(); carousel && carMarket)
    carousel->Initialize(carMarket->availableOffers, this);
  if (GameObject* set = showroomSet.get()) set->SetActive(true);
  // Called directly as well, since the subscription reports changes only and the variable may
  // already hold the car to show.
  ShowCar();
}

void CarOfferDetailsView::OnHideStarted() { whileShown.Clear(); }

void CarOfferDetailsView::OnHideFinished() {
  // Waits for the end of the hide, so the stage stays under the car while the view closes.
  if (GameObject* set = showroomSet.get()) set->SetActive(false);
}

void CarOfferDetailsView::ShowCar() {
  CarData* car = selectedCarDataVariable ? selectedCarDataVariable->Value().get() : nullptr;
  if (!car || !car->CarAsset) return;
  if (Image* image = carImage.get(); image && carsManager) carsManager->SetSpriteOnImage(image, *car);
  if (Label* l = carScore.get()) l->text = std::to_string(car->GetScore());
  for (const Ref<CarStatBar>& bar : statBars)
    if (CarStatBar* b = bar.get()) b->UpdateValue(*car);
}

void CarOfferDetailsView::RefreshPrice() {
  const CarData* car = selectedCarDataVariable ? selectedCarDataVariable->Value().get() : nullptr;
  // Only a PlayerCarAsset carries prices; any other asset, or no car, leaves both labels blank.
  const auto* asset = car ? dynamic_cast<const PlayerCarAsset*>(car->CarAsset) : nullptr;
  if (Label* l = cashPrice.get()) l->text = asset ? std::to_string(asset->price) : "";
  if (Label* l = premiumPrice.get()) l->text = asset ? std::to_string(asset->priceInGems) : "";
}

void CarOfferDetailsView::BuySelectedCar(bool forSoftCurrency) {
  if (!carMarket) return;
  const CarData* car = selectedCarDataVariable ? selectedCarDataVariable->Value().get() : nullptr;
  // Without this check, a second tap on a sold car could fail to buy and open the currency popup.
  if (car && carMarket->IsSold(car->carAssetKey)) return;
  if (carMarket->BuySelectedCar(forSoftCurrency)) {
    UISound::Play("General", "purchase");
    BackButton::Execute();
  } else if (car) {
    PopupUtils::ShowNoCurrencyPopup(forSoftCurrency ? Currency::Soft : Currency::Premium);
  }
}

}  // namespace td
