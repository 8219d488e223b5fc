#pragma once
// One cell of the garage grid: an owned car's picture, name and score, or an empty slot. Selecting
// it picks the car in the garage (the hangar shows it); the cells share one toggle group.
#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/data/car_variables.h"
#include "game/shell/toggle_button.h"

namespace td {

class CarsManager;

class CarSelectionButton : public ToggleButton {
 public:
  CarsManager* carsManager = nullptr;
  Ref<Label> emptyLabel, carName, carScore;
  Ref<Image> carImage;
  Ref<Shape> backGround;
  // The cell's look, deselected and selected (fill, border).
  glm::vec4 defaultColor{0, 0, 0, 0}, selectedColor{0, 0, 0, 0};
  glm::vec4 defaultBorder{0, 0, 0, 0}, selectedBorder{0, 0, 0, 0};
  CarDataVariable* carSelectedInGarage = nullptr;

  std::shared_ptr<CarData> carData;  // the car shown, none for an empty slot

  void ShowCar(const std::shared_ptr<CarData>& car);
  void ShowEmpty();
  // Shows the selected look without picking the car again (the grid marks the car already chosen).
  void MarkSelected();

  void OnSelected() override;
  void OnDeselected() override;

 private:
  void Look(bool selected);
  void SetContentsShown(bool shown);
};

}  // namespace td
