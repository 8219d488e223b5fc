#pragma once
// "CarSelection": the player's car beside the race menu: its picture, name and score, arrows that
// step through the owned cars (the car stepped to is the one raced) and the way to the garage,
// open once upgrades are.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/car_variables.h"
#include "game/shell/view.h"

namespace td {

class CarsManager;
class PlayerInventory;
class ProgressManager;

class CarSelectionView : public View {
 public:
  PlayerInventory* playerInventory = nullptr;
  CarsManager* carsManager = nullptr;
  ProgressManager* progressManager = nullptr;
  Ref<Image> carImage;
  Ref<Label> carNameUnderImage, carScore;
  CarDataVariable* selectedCarForRace = nullptr;
  Ref<Button> garageButton;
  std::vector<Ref<GameObject>> arrows;

  // Shows the car selected in the menus, which the race then uses.
  void UpdateContents();
  // Steps to the next (right) or previous owned car, wrapping around.
  void ChangeCar(bool right);

  void OnShowStarted() override;
};

}  // namespace td
