/*
 * Ties a tab to the shared car class: a tab that starts while none is chosen fills in the default,
 * and selecting a tab writes its class.
 */
#include "game/garage/hangar/car_type_select_button.h"

namespace td {

void CarTypeSelectButton::Start() {
  if (!selectedCarTypeVariable) return;
  if (!selectedCarTypeVariable->Value()) selectedCarTypeVariable->SetValue(defaultCarType);
  if (carType && selectedCarTypeVariable->Value() == carType && !isSelected) Select();
}

void CarTypeSelectButton::OnSelected() {
  AnimatedToggleButton::OnSelected();
  if (selectedCarTypeVariable && selectedCarTypeVariable->Value() != carType) selectedCarTypeVariable->SetValue(carType);
}

}  // namespace td
