/*
 * Shows the menu's selected car and copies that choice to the race. Both opening the view and
 * stepping with an arrow end in UpdateContents, which reads the shared menu selection again
 * instead of keeping a car of its own.
 */
#include "game/garage/hangar/car_selection_view.h"

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/garage/hangar/garage_car_selection_arrows.h"

namespace td {

void CarSelectionView::OnShowStarted() {
  // Without a progress manager the garage stays closed.
  if (Button* garage = garageButton.get()) garage->interactable = progressManager && progressManager->Data().upgradesUnlocked;
  const size_t owned = playerInventory ? playerInventory->Data().cars.size() : 0;
  for (const Ref<GameObject>& arrow : arrows)
    if (GameObject* a = arrow.get()) a->SetActive(owned > 1);
  UpdateContents();
}

void CarSelectionView::UpdateContents() {
  const std::shared_ptr<CarData> car = CarVariables::Instance().selectedCarInMenu.Value();
  // With no car selected in the menu, the race keeps the car it had.
  if (selectedCarForRace && car && selectedCarForRace->Value() != car) selectedCarForRace->SetValue(car);
  if (car && carsManager && carImage) carsManager->SetSpriteOnImage(carImage.get(), *car);
  if (Label* name = carNameUnderImage.get()) name->text = car && car->CarAsset ? car->CarAsset->carName : "";
  if (Label* score = carScore.get()) score->text = car && car->CarAsset ? "SCORE " + std::to_string(car->GetScore()) : "";
}

void CarSelectionView::ChangeCar(bool right) {
  if (!playerInventory) return;
  // Stepping through an empty list gives no car, which SelectGarageCar ignores.
  SelectGarageCar(StepThroughCars(playerInventory->Data().cars, CarVariables::Instance().selectedCarInMenu.Value(), right));
  UpdateContents();
}

}  // namespace td
