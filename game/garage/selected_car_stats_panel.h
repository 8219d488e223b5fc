#pragma once
// The selected car's name, score and one bar per stat, refreshed whenever the selected car changes
// while the panel shows. The upgrade screen's panel derives from it; the garage's car selection
// shows the same panel without the upgrade parts.
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "game/data/car_variables.h"
#include "game/shell/view.h"

namespace td {

class CarStatBar;

class SelectedCarStatsPanel : public View {
 public:
  CarDataVariable* selectedCar = nullptr;
  std::vector<Ref<CarStatBar>> statBars;
  Ref<Label> carName, carScore;

  virtual void UpdateContents();
  virtual void OnSelectedCarChanged() { UpdateContents(); }

  void OnShowStarted() override;
  void OnHideStarted() override;

 protected:
  Subscriptions whileShown;  // dropped when the panel starts hiding
};

}  // namespace td
