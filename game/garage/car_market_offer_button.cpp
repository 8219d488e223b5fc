/*
 * Fills one card from a CarData and matches it to the market's sold list. Show binds the car, its
 * texts and bars, then SetOwnedState picks the for-sale or the owned look and starts or kills the
 * magnifier's pulse. After a purchase the card calls Show again with the same car, which turns it
 * to owned.
 */
#include "game/garage/car_market_offer_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_sound.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/garage/car_market.h"
#include "game/garage/car_stat_bar.h"
#include "game/modes/popup_utils.h"

namespace td {

void CarMarketOfferButton::Show(std::shared_ptr<CarData> car) {
  carData = std::move(car);
  if (!carData || !carData->CarAsset) {
    Hide();
    return;
  }
  if (carsManager)
    if (Image* image = carImage.get()) carsManager->SetSpriteOnImage(image, *carData);
  // Null for a car that is not a PlayerCarAsset; the card still shows, with both prices blank.
  const auto* asset = dynamic_cast<const PlayerCarAsset*>(carData->CarAsset);
  if (Label* l = carNameText.get()) l->text = carData->CarAsset->carName;
  if (Label* l = carPriceText.get()) l->text = asset ? std::to_string(asset->price) : "";
  if (Label* l = carPriceInGemsText.get()) l->text = asset ? std::to_string(asset->priceInGems) : "";
  if (Label* l = carScoreText.get()) l->text = std::to_string(carData->GetScore());
  for (const Ref<CarStatBar>& bar : carStatBars)
    if (CarStatBar* b = bar.get()) b->InstantSetValue(*carData);
  // Undoes an earlier Hide, so a card can be bound again to another car.
  gameObject()->SetActive(true);
  SetOwnedState();
}

void CarMarketOfferButton::SetOwnedState() {
  owned = carData && carMarket && carMarket->IsSold(carData->carAssetKey);
  // The button references are tested before gameObject() is called on them, and the loop skips the
  // nulls, so a card may lack any of the three.
  for (GameObject* forSale : {magnifierParent.get(), buySoftButton ? buySoftButton->gameObject() : nullptr,
                              buyPremiumButton ? buyPremiumButton->gameObject() : nullptr})
    if (forSale) forSale->SetActive(!owned);
  if (GameObject* marker = ownedMarker.get()) marker->SetActive(owned);
  if (Button* details = detailsButton.get()) details->interactable = !owned;
  if (owned)
    pulse.Kill();
  else
    StartMagnifierPulse();
}

// Draws the eye to a car for sale: a wait, a squeeze and a release, a longer wait, forever. One
// pulse per card, however often the list rebinds it.
void CarMarketOfferButton::StartMagnifierPulse() {
  pulse.Kill();
  GameObject* magnifier = magnifierParent.get();
  RectTransform* rt = magnifier ? RectTransform::Of(magnifier) : nullptr;
  if (!rt) return;
  // The loop ends on this same scale, so it repeats without a jump. One round lasts 1 + 0.3 + 0.3
  // + 2 = 3.6, and the squeezes are 3 apart from end to start.
  rt->localScale = glm::vec2(0.7f);
  pulse = Tweens::NewSequence();
  pulse.AppendInterval(1)
      .Append(TweenScale(*rt, 0.8f, 0.3f).SetEase(Ease::Linear))
      .Append(TweenScale(*rt, 0.7f, 0.3f).SetEase(Ease::Linear))
      .AppendInterval(2)
      .SetLoops(-1)
      .SetTarget(this)
      .SetUnscaled();
}

void CarMarketOfferButton::TryBuyThisCar(bool forSoftCurrency) {
  // Asks the market rather than the owned flag, which dates from the last SetOwnedState and misses
  // a sale made elsewhere since.
  if (!carData || !carMarket || carMarket->IsSold(carData->carAssetKey)) return;
  if (carMarket->BuyCar(carData, forSoftCurrency)) {
    UISound::Play("General", "purchase");
    Show(carData);
  } else {
    PopupUtils::ShowNoCurrencyPopup(forSoftCurrency ? Currency::Soft : Currency::Premium);
  }
}

void CarMarketOfferButton::OnClick() {
  if (!carData || owned) return;
  // Selected before the event goes out, so whoever handles it finds this car in the variable.
  if (selectedCar) selectedCar->SetValue(carData);
  if (!detailsEventName.empty()) Messages::SendGameEvent(detailsEventName);
}

void CarMarketOfferButton::Hide() {
  // The pulse loops without end, so it is stopped here; Show starts it again for a car still on
  // sale.
  pulse.Kill();
  gameObject()->SetActive(false);
}

void CarMarketOfferButton::StartShinBuyButton() {
  if (ShineEffect* shine = shinyEffect.get()) shine->Play();
}

void CarMarketOfferButton::StopShin() {
  if (ShineEffect* shine = shinyEffect.get()) shine->Stop();
}

// The pulse holds the magnifier's transform and targets this card, so it must not outlive the
// card.
void CarMarketOfferButton::OnDestroy() { pulse.Kill(); }

}  // namespace td
