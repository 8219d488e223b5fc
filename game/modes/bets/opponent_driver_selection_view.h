#pragma once
// The bet races' menu view, "OpponentDriverSelection": the three driver slots (DriverPanel) and
// the race controls. Expanding a slot hides the other two and brings up the race controls, which
// ask for a stake ("SET YOUR BET") until the slider moves and then offer the race; collapsing it
// shows all three again. Below minBetValue cash the lock overlay covers the slots and its button
// leads to the store. Starting spends the energy, takes the stake through the bet manager (which
// saves it) and races; short of energy or cash it opens the store. Shown on "ShowBetting".
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/modes/bets/driver_panel.h"
#include "game/shell/view.h"

namespace td {

class BettingManager;
class EnergyManager;
class ModeIntroLesson;
class TutorialProgress;
class Wallet;

class OpponentDriverSelectionView : public View {
 public:
  // ---- Scene references ----
  std::vector<Ref<DriverPanel>> driverPanels;  // index = slot
  BettingManager* bettingManager = nullptr;
  EnergyManager* energyManager = nullptr;
  Wallet* wallet = nullptr;
  Ref<GameObject> raceButton;  // the race controls
  std::vector<Ref<Shape>> raceImages;
  glm::vec4 activeRaceButtonColor{0.24f, 0.86f, 0.52f, 1};
  Ref<Label> energyCostText;
  Ref<GameObject> lockParent;
  Ref<Button> refreshButton;  // on the lock overlay: to the store for cash
  Ref<GameObject> setBetParent, playParent;
  Ref<Button> startRaceButton;
  TutorialProgress* tutorialManager = nullptr;
  std::weak_ptr<ModeIntroLesson> introTutorialComponent;  // the tutorial's, set by its lessons

  int currentSelectedRace = 0;  // slot of the expanded panel

  void SetDriverPanels();
  void OnExpand(int selectedPanelIndex);
  void ActivateRace();
  void DeactivateRace();
  void StartBetRace();

  void OnShowStarted() override;
  // While the bet races' lesson is unfinished: the buttons wait for it, and it begins a second later.
  void OnShowFinished() override;
  void OnHideStarted() override { raceStarting = false; }
  void OnHideFinished() override;

 private:
  Subscription betRaceFinished;
  bool raceStarting = false;  // the stake was taken; a second tap before the scene goes does nothing
};

}  // namespace td
