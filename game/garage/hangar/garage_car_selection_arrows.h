#pragma once
// The garage screen over the hangar ("Garage"): the shown car's name and score, the left and right
// arrows that step through the owned cars (hidden with fewer than two), the hint to turn the car by
// dragging (gone on the first turn, back the next time the screen shows) and the drag area the
// camera rotator listens to. The car stepped to becomes the one selected in the menus and raced.
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "engine/render/orbit_camera.h"
#include "game/data/car_variables.h"
#include "game/shell/view.h"

namespace td {

class PlayerInventory;

// The car the player picked in the garage: shown in the hangar, selected in the menus and raced.
void SelectGarageCar(const std::shared_ptr<CarData>& car);
// The car after (right) or before `current` in `cars`, wrapping round; a car not in the list counts
// as standing before the first. None for an empty list.
std::shared_ptr<CarData> StepThroughCars(const std::vector<std::shared_ptr<CarData>>& cars,
                                         const std::shared_ptr<CarData>& current, bool right);

class GarageCarSelectionArrows : public View {
 public:
  CarDataVariable* carDataVariable = nullptr;  // the car shown
  Ref<Label> carName, carScore;
  PlayerInventory* playerInventory = nullptr;
  std::vector<Ref<GameObject>> changeCarArrows;
  Ref<GameObject> rotationHint;

  // State.
  std::vector<std::shared_ptr<CarData>> carDatas;  // the owned cars, as the screen opened
  bool rotationHintShown = false;

  // Steps to the next (right) or previous owned car, wrapping around.
  void ChangeCar(bool right);

  void OnShowStarted() override;
  void OnHideStarted() override;
  // Every frame while the hint shows: the first turn of the camera hides it.
  void Update() override;

 private:
  void ShowName();
  Ref<OrbitCamera> orbit;
};

}  // namespace td
