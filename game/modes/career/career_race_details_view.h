#pragma once
// The open career race up close: the rival (portrait, name, skill marks), the strip's length, the
// rival's car and its score, what a win pays (one slot per reward; slots past the race's rewards are
// hidden), the energy it costs and the start button, greyed while the energy is short. Starting
// spends the energy and races; without the energy it opens the store. Shown as "CareerDetails" on
// the message "ShowCareerDetails".
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/icon.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/modes/driver_portrait.h"
#include "game/shell/game_icons.h"
#include "game/shell/view.h"

namespace td {

class CareerManager;
class EnergyManager;

class CareerRaceDetailsView : public View {
 public:
  // ---- Scene references ----
  CareerManager* careerManager = nullptr;
  EnergyManager* energyManager = nullptr;
  Ref<DriverPortrait> opponentImage;
  Ref<Label> opponentNameText, raceTypeText, extendedOpponentCarName, opponentCarScore, energyCostText;
  std::vector<Ref<Shape>> skillImages;
  std::vector<Ref<Shape>> raceImages;  // the start button's look
  Ref<Button> startButton;
  glm::vec4 activeRaceButtonColor{0.24f, 0.86f, 0.52f, 1};
  // Parallel reward slots; each icon sits in its slot object, its parent.
  std::vector<Ref<Icon>> rewardImages;
  std::vector<Ref<Label>> rewardTexts;
  // The reward pictures: 0 experience, 1 cars, 2 any other kind (cash).
  IconKind rewardSprites[3] = {IconKind::Star, IconKind::Flag, IconKind::Cash};
  glm::vec4 rewardColors[3];

  void StartRace();
  void OnShowStarted() override;
  void OnHideStarted() override { raceStarting = false; }

 private:
  bool raceStarting = false;  // the race was paid for; a second tap before the scene goes does nothing
};

}  // namespace td
