#pragma once
// One offer of the car market up close ("Menu"/"CarOfferDetails"): the car on the showroom's stage,
// its stats, its cash and gem prices as buy buttons, and the arrows that step through the offers.
// Buying takes the player back to the list; a wallet that is short opens the not-enough-currency
// popup of that currency.
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/car_variables.h"
#include "game/shell/view.h"

namespace td {

class CarCarouselSelection;
class CarMarket;
class CarStatBar;
class CarsManager;

class CarOfferDetailsView : public View {
 public:
  CarMarket* carMarket = nullptr;
  CarsManager* carsManager = nullptr;
  CarDataVariable* selectedCarDataVariable = nullptr;
  Ref<Label> cashPrice, premiumPrice, carScore;
  Ref<CarCarouselSelection> carouselSelection;
  Ref<GameObject> showroomSet;  // the stage the car stands on, shown with this view only
  Ref<Image> carImage;
  std::vector<Ref<CarStatBar>> statBars;

  void RefreshPrice();
  // Bound to the buy buttons. A second tap after the purchase does nothing.
  void BuySelectedCar(bool forSoftCurrency);

  void OnShowStarted() override;
  void OnHideStarted() override;
  void OnHideFinished() override;

 private:
  void ShowCar();
  Subscriptions whileShown;
};

}  // namespace td
