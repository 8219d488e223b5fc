/*
 * Lists the owned cars of the selected class in a fixed set of cells and refills them whenever the
 * class changes while the grid is showing. The tabs only write the shared class variable; the
 * subscription made on opening brings that change back to FillGrid.
 */
#include "game/garage/hangar/garage_grid.h"

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/player_inventory.h"
#include "game/services/analytics_manager.h"

namespace td {

void GarageGrid::OnShowStarted() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogCustomEvent("navigation", "garage-grid");
  // The default is set before subscribing, so it doesn't trigger a fill on top of the one below.
  if (selectedCarTypeVariable && !selectedCarTypeVariable->Value()) selectedCarTypeVariable->SetValue(defaultCarType);
  if (selectedCarTypeVariable)
    classListener = selectedCarTypeVariable->OnValueChanged.Subscribe([this](const CarType* const&) { FillGrid(); });
  FillGrid();
}

void GarageGrid::OnHideStarted() { classListener.Reset(); }

void GarageGrid::OnDestroy() {
  classListener.Reset();
  View::OnDestroy();
}

void GarageGrid::FillGrid() {
  const CarType* filter =
      selectedCarTypeVariable && selectedCarTypeVariable->Value() ? selectedCarTypeVariable->Value() : defaultCarType;
  std::vector<std::shared_ptr<CarData>> shown;
  if (playerInventory)
    for (const auto& car : playerInventory->Data().cars)
      if (car->CarAsset && car->CarAsset->carType == filter) shown.push_back(car);
  const std::shared_ptr<CarData>& chosen = CarVariables::Instance().selectedCarInMenu.Value();
  for (size_t i = 0; i < carSelectionButtons.size(); ++i) {
    CarSelectionButton* button = carSelectionButtons[i].get();
    if (!button) continue;
    // Five matching cars in eight cells leave the last three empty; with ten, the final two have
    // no cell.
    if (i < shown.size()) {
      button->ShowCar(shown[i]);
      // This must follow ShowCar, which clears the selected look.
      if (shown[i] == chosen) button->MarkSelected();
    } else {
      button->ShowEmpty();
    }
  }
}

}  // namespace td
