/*
 * Moves a shared car variable through a list of cars. Initialize stores the list and refreshes the
 * arrows and the name but leaves the variable as it is; ChangeCar writes the neighbouring car into
 * it.
 */
#include "game/garage/car_carousel_selection.h"

#include <algorithm>

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/garage/car_offer_details_view.h"

namespace td {

void CarCarouselSelection::Initialize(std::vector<std::shared_ptr<CarData>> cars, CarOfferDetailsView* view) {
  carDatas = std::move(cars);
  carOfferDetailsView = Ref<CarOfferDetailsView>(view);
  UpdateArrowVisibility();
  UpdateText();
}

void CarCarouselSelection::UpdateArrowVisibility() {
  for (const Ref<GameObject>& arrow : changeCarArrows)
    if (GameObject* a = arrow.get()) a->SetActive(carDatas.size() > 1);
}

void CarCarouselSelection::UpdateText() {
  const CarData* car = carDataVariable ? carDataVariable->Value().get() : nullptr;
  if (Label* l = carName.get()) l->text = car && car->CarAsset ? car->CarAsset->carName : "";
}

void CarCarouselSelection::ChangeCar(bool right) {
  const int n = static_cast<int>(carDatas.size());
  if (n == 0 || !carDataVariable) return;
  // Compared by pointer: another CarData of the same car counts as not in the list.
  const auto it = std::find(carDatas.begin(), carDatas.end(), carDataVariable->Value());
  // Adding n - 1 steps left without a negative remainder: with 3 cars, left from 0 gives (0 + 2) %
  // 3 = 2.
  int next;
  if (it == carDatas.end())
    next = right ? 0 : n - 1;
  else
    next = (static_cast<int>(it - carDatas.begin()) + (right ? 1 : n - 1)) % n;
  // Set before the refreshes, since UpdateText reads the car back from the variable.
  carDataVariable->SetValue(carDatas[static_cast<size_t>(next)]);
  if (CarOfferDetailsView* view = carOfferDetailsView.get()) view->RefreshPrice();
  UpdateText();
}

}  // namespace td
