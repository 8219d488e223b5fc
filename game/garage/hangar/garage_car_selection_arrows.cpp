/*
 * Runs the garage screen and holds the two helpers through which other garage screens also step
 * and pick cars. Opening the screen prepares the hangar, copies the owned cars and makes sure one
 * is selected; each arrow press then steps through that copy, stores the pick in the shared
 * variables and refreshes the name and score.
 */
#include "game/garage/hangar/garage_car_selection_arrows.h"

#include <algorithm>

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/player_inventory.h"
#include "game/garage/hangar/hangar_manager.h"
#include "game/shell/menu_backdrop.h"

namespace td {

void SelectGarageCar(const std::shared_ptr<CarData>& car) {
  CarVariables& cars = CarVariables::Instance();
  // Picking no car, or the car already selected, leaves both variables untouched.
  if (!car || cars.selectedCarInMenu.Value() == car) return;
  cars.selectedCarInMenu.SetValue(car);
  cars.selectedCarForRace.SetValue(car);
}

void GarageCarSelectionArrows::OnShowStarted() {
  if (HangarManager* hangar = HangarManager::Instance()) {
    hangar->SetGaragePostion(true);
    orbit = hangar->hangarCamera;
  }
  MenuBackdrop::Clear(true);
  if (GameObject* hint = rotationHint.get()) hint->SetActive(true);
  rotationHintShown = true;
  // This is a copy of the list, so a car gained while the screen is open joins the arrows only
  // when it next shows.
  carDatas = playerInventory ? playerInventory->Data().cars : std::vector<std::shared_ptr<CarData>>{};
  if (carDataVariable && !carDataVariable->Value() && !carDatas.empty()) SelectGarageCar(carDatas.front());
  for (const Ref<GameObject>& arrow : changeCarArrows)
    if (GameObject* a = arrow.get()) a->SetActive(carDatas.size() > 1);
  ShowName();
}

void GarageCarSelectionArrows::OnHideStarted() { MenuBackdrop::Clear(false); }

void GarageCarSelectionArrows::Update() {
  if (!rotationHintShown) return;
  const OrbitCamera* camera = orbit.get();
  // Any nonzero input on the orbit's horizontal axis counts as the first turn, whether it came
  // from a drag, a key or a stick.
  if (!camera || camera->horizontalAxis.inputValue == 0) return;
  if (GameObject* hint = rotationHint.get()) hint->SetActive(false);
  rotationHintShown = false;
}

std::shared_ptr<CarData> StepThroughCars(const std::vector<std::shared_ptr<CarData>>& cars,
                                         const std::shared_ptr<CarData>& current, bool right) {
  if (cars.empty()) return nullptr;
  const auto n = static_cast<long>(cars.size());
  const auto at = std::find(cars.begin(), cars.end(), current);
  // With three cars and the current one missing, right gives (-1 + 1) % 3 = 0, the first car, and
  // left gives (0 + 2) % 3 = 2, the last. Adding n - 1 instead of subtracting 1 keeps the left
  // step from going negative.
  const long i = at == cars.end() ? (right ? -1 : 0) : at - cars.begin();
  return cars[static_cast<size_t>(right ? (i + 1) % n : (i + n - 1) % n)];
}

void GarageCarSelectionArrows::ChangeCar(bool right) {
  if (!carDataVariable) return;
  SelectGarageCar(StepThroughCars(carDatas, carDataVariable->Value(), right));
  ShowName();
}

void GarageCarSelectionArrows::ShowName() {
  const std::shared_ptr<CarData> car = carDataVariable ? carDataVariable->Value() : nullptr;
  if (Label* name = carName.get()) name->text = car && car->CarAsset ? car->CarAsset->carName : "";
  if (Label* score = carScore.get()) score->text = car && car->CarAsset ? "SCORE " + std::to_string(car->GetScore()) : "";
}

}  // namespace td
