/*
 * Fills the name, score and stat bars from the shared car variable. Showing the panel subscribes
 * and then draws once, so it is right without waiting for a change; both steps go through virtual
 * methods that a derived panel can extend.
 */
#include "game/garage/selected_car_stats_panel.h"

#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/garage/car_stat_bar.h"

namespace td {

void SelectedCarStatsPanel::OnShowStarted() {
  if (selectedCar)
    whileShown += selectedCar->OnValueChanged.Subscribe([this](const std::shared_ptr<CarData>&) { OnSelectedCarChanged(); });
  UpdateContents();
}

void SelectedCarStatsPanel::OnHideStarted() { whileShown.Clear(); }

void SelectedCarStatsPanel::UpdateContents() {
  CarData* car = selectedCar ? selectedCar->Value().get() : nullptr;
  // Without a car or its asset the bars keep their last values.
  if (!car || !car->CarAsset) {
    if (Label* l = carName.get()) l->text = "NO CAR YET";
    if (Label* l = carScore.get()) l->text = "0";
    return;
  }
  if (Label* l = carName.get()) l->text = car->CarAsset->carName;
  if (Label* l = carScore.get()) l->text = std::to_string(car->GetScore());
  for (const Ref<CarStatBar>& bar : statBars)
    if (CarStatBar* b = bar.get()) b->UpdateValue(*car);
}

}  // namespace td
