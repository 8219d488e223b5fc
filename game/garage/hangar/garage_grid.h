#pragma once
// "GarageGrid": the owned cars of one class in a grid of cells, with a tab per class above it.
// The cells fill in the inventory's order; the rest show as empty slots, and cars beyond the cells
// are not shown. Picking a cell picks that car in the garage.
#include <vector>

#include "game/data/car_variables.h"
#include "game/garage/hangar/car_selection_button.h"
#include "game/shell/view.h"

namespace td {

class PlayerInventory;

class GarageGrid : public View {
 public:
  PlayerInventory* playerInventory = nullptr;
  std::vector<Ref<CarSelectionButton>> carSelectionButtons;
  CarTypeVariable* selectedCarTypeVariable = nullptr;
  const CarType* defaultCarType = nullptr;

  void FillGrid();

  void OnShowStarted() override;
  void OnHideStarted() override;
  void OnDestroy() override;

 private:
  Subscription classListener;
};

}  // namespace td
