#pragma once
// Steps through a list of cars with a left and a right arrow, wrapping around at both ends, and
// names the car held. The market's details view steps through the offers with it; the garage's
// car selection may step through the owned cars.
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "game/data/car_variables.h"

namespace td {

class CarOfferDetailsView;

class CarCarouselSelection : public Component {
 public:
  CarDataVariable* carDataVariable = nullptr;
  Ref<Label> carName;
  std::vector<Ref<GameObject>> changeCarArrows;  // left, right
  std::vector<std::shared_ptr<CarData>> carDatas;
  Ref<CarOfferDetailsView> carOfferDetailsView;  // optional: its prices follow the car

  void Initialize(std::vector<std::shared_ptr<CarData>> cars, CarOfferDetailsView* view);
  // The arrows show exactly when there is more than one car to step through.
  void UpdateArrowVisibility();
  void UpdateText();
  // Bound to the arrows. A car not in the list steps to the first (right) or the last (left).
  void ChangeCar(bool right);
};

}  // namespace td
