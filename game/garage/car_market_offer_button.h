#pragma once
// One card of the car market's list: the car's picture, name, score and stat bars, its cash and gem
// prices as buy buttons, and the magnifier that opens its details. A car the player owns shows the
// "OWNED" marker instead of the prices, and its details stay closed.
#include <memory>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shine_effect.h"
#include "game/data/car_variables.h"

namespace td {

class CarMarket;
class CarStatBar;
class CarsManager;

class CarMarketOfferButton : public Component {
 public:
  // ---- Scene references ----
  CarDataVariable* selectedCar = nullptr;
  CarMarket* carMarket = nullptr;
  CarsManager* carsManager = nullptr;
  Ref<Label> carScoreText, carNameText, carPriceText, carPriceInGemsText;
  std::vector<Ref<CarStatBar>> carStatBars;
  Ref<Image> carImage;
  Ref<GameObject> padlockParent;  // the market never locks an offer
  Ref<GameObject> ownedMarker;
  Ref<ShineEffect> shinyEffect;
  Ref<GameObject> magnifierParent;
  Ref<Button> buySoftButton, buyPremiumButton, detailsButton;
  // Sent after a tap on the details button has selected the car.
  std::string detailsEventName = "ShowCarOfferDetails";

  std::shared_ptr<CarData> carData;
  bool owned = false;

  void Show(std::shared_ptr<CarData> car);
  void SetOwnedState();
  // Bound to the buy buttons. A card already owned (a second tap) does nothing.
  void TryBuyThisCar(bool forSoftCurrency);
  // Bound to the details button: selects the car for the details view.
  void OnClick();
  void Hide();
  void StartShinBuyButton();
  void StopShin();

  void OnDestroy() override;

 private:
  void StartMagnifierPulse();
  Sequence pulse;
};

}  // namespace td
