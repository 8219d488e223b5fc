/*
 * Fills a reusable grid cell with a car or clears it to an empty slot, and turns a selection of
 * the cell into the garage's chosen car. Filling resets the selected look, so a cell that holds
 * the chosen car has to be marked after ShowCar.
 */
#include "game/garage/hangar/car_selection_button.h"

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"
#include "game/garage/hangar/garage_car_selection_arrows.h"

namespace td {

void CarSelectionButton::SetContentsShown(bool shown) {
  for (GameObject* o : {carImage ? carImage->gameObject() : nullptr, carName ? carName->gameObject() : nullptr,
                        carScore ? carScore->gameObject() : nullptr})
    if (o) o->SetActive(shown);
  if (Label* empty = emptyLabel.get()) empty->gameObject()->SetActive(!shown);
}

void CarSelectionButton::ShowCar(const std::shared_ptr<CarData>& car) {
  carData = car;
  if (carsManager && carImage && car) carsManager->SetSpriteOnImage(carImage.get(), *car);
  // The cell may have been selected for the car it showed before, so that state is dropped with
  // the old contents.
  Deselect();
  Look(false);
  if (Button* b = button.get()) b->interactable = true;
  SetContentsShown(true);
  if (Label* name = carName.get()) name->text = car && car->CarAsset ? car->CarAsset->carName : "";
  if (Label* score = carScore.get()) score->text = car && car->CarAsset ? std::to_string(car->GetScore()) : "";
}

void CarSelectionButton::ShowEmpty() {
  carData.reset();
  Deselect();
  Look(false);
  if (Button* b = button.get()) b->interactable = false;
  SetContentsShown(false);
}

void CarSelectionButton::MarkSelected() {
  // The flag is set directly, so OnSelected doesn't run and no car is picked.
  isSelected = true;
  Look(true);
}

void CarSelectionButton::OnSelected() {
  Look(true);
  // An empty slot has no car to pick, and a cell whose car is already the chosen one changes
  // nothing.
  if (carData && (!carSelectedInGarage || carSelectedInGarage->Value() != carData)) SelectGarageCar(carData);
}

void CarSelectionButton::OnDeselected() { Look(false); }

void CarSelectionButton::Look(bool selected) {
  if (Shape* bg = backGround.get()) {
    bg->color = selected ? selectedColor : defaultColor;
    bg->borderColor = selected ? selectedBorder : defaultBorder;
  }
}

}  // namespace td
