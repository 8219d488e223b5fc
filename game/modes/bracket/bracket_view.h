#pragma once
// The bracket race menu (the view "Menu"/"Bracket"): a rival from the quick race's pool for the
// selected car, both dial-ins and who starts first, the player's safety margin under the mean of
// their last runs ("-" and "+"), and the race button, which spends a quick race's energy and starts the race.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/car_variables.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/shell/view.h"

namespace td {

class EnergyManager;
class QuickRaceManager;

class BracketView : public View {
 public:
  QuickRaceManager* quickRaceManager = nullptr;
  EnergyManager* energyManager = nullptr;
  const CarDataVariable* selectedCar = nullptr;
  Ref<Label> rivalName, rivalCar, rivalDial, playerCar, playerBasis, playerDial, marginLabel, startLabel, lengthLabel,
      rewardLabel;
  Ref<Button> raceButton, newRivalButton, marginDown, marginUp;

  std::shared_ptr<BracketRaceData> race;  // the drawn race with both dial-ins
  float margin = 0.10f;                   // kept while the menus live

  void OnShowStarted() override;
  void DrawRival();
  void ChangeMargin(float by);
  void RaceButton();

 private:
  void Refresh();
  bool raceStarting = false;
};

BracketView* BuildBracketView(GameObject* parent, QuickRaceManager* quickRace, EnergyManager* energy);

}  // namespace td
