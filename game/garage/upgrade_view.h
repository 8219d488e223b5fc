#pragma once
// The upgrade screen ("Menu"/"Upgrade"): the row of part buttons over the car selected in the
// garage, beside its UpgradeStatsPanel. Showing it fills every button from the car's records;
// hiding it lets go of the selected part.
#include <vector>

#include "engine/ui/label.h"
#include "game/data/car_variables.h"
#include "game/shell/view.h"

namespace td {

class UpgradeButton;

class UpgradeView : public View {
 public:
  CarDataVariable* carSelectedInGarage = nullptr;
  CarUpgradablePartVariable* selectedPart = nullptr;
  std::vector<Ref<UpgradeButton>> upgradeButtons;
  Ref<GameObject> partsRow;  // hidden, with noCarHint shown, while the player owns no car
  Ref<GameObject> noCarHint;

  void OnShowStarted() override;
  void OnHideFinished() override;
};

}  // namespace td
