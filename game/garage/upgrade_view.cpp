/*
 * Prepares the upgrade screen when it is shown, choosing between the parts row and the no-car
 * hint, clearing the chosen part and filling the buttons from the car's records. Once hidden, it
 * deselects the buttons.
 */
#include "game/garage/upgrade_view.h"

#include "game/data/car_data.h"
#include "game/garage/upgrade_button.h"

namespace td {

void UpgradeView::OnShowStarted() {
  CarData* car = carSelectedInGarage ? carSelectedInGarage->Value().get() : nullptr;
  const bool hasCar = car && car->CarAsset;
  if (GameObject* row = partsRow.get()) row->SetActive(hasCar);
  if (GameObject* hint = noCarHint.get()) hint->SetActive(!hasCar);
  // The screen opens with no part chosen; the panel starts listening after this.
  if (selectedPart) selectedPart->SetValue(nullptr);
  // Without a car there are no upgrade records to read.
  if (!hasCar) return;
  for (const Ref<UpgradeButton>& button : upgradeButtons)
    if (UpgradeButton* b = button.get(); b && b->carUpgradablePart) b->ShowUpgrade(car->GetUpgradeData(*b->carUpgradablePart));
}

void UpgradeView::OnHideFinished() {
  for (const Ref<UpgradeButton>& button : upgradeButtons)
    if (UpgradeButton* b = button.get()) b->DeselectButton();
}

}  // namespace td
