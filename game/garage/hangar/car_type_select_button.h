#pragma once
// A car-class tab over the garage grid: selecting it filters the grid to that class. The tabs share
// one toggle group; the one of the selected class is selected when it starts.
#include "engine/ui/label.h"
#include "game/data/car_variables.h"
#include "game/shell/animated_toggle_button.h"

namespace td {

class CarTypeSelectButton : public AnimatedToggleButton {
 public:
  const CarType* carType = nullptr;
  const CarType* defaultCarType = nullptr;
  CarTypeVariable* selectedCarTypeVariable = nullptr;

  // Once, before its first frame: the default class when none is chosen, and itself selected when
  // it holds the chosen one.
  void Start() override;
  void OnSelected() override;
};

}  // namespace td
