#pragma once
// The first engine upgrade, on the house: the hand points at the engine's button while the upgrade
// screen is up, and once the engine is selected the price reads "FREE", the wallet is made to cover
// it, the hand moves to the buy button and the purchase is paid back to the player. Leaving without
// buying keeps nothing but the cover, and only when it was needed.
#include <string>

#include "engine/core/event.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentUpgradeEngine : public TutorialComponent {
 public:
  std::string viewName = "Upgrade";
  std::string partName = "Engine";

  void OnStepExecute() override;
  void OnStepExit() override;
  void Update() override;

 private:
  bool EngineOnScreen() const;
  // The hand on the engine's button while the screen is up and nothing covers it.
  void PointAtEngine();
  bool pointingAtEngine = false;
  Subscription purchaseSub;
  int price = 0;
  int covered = 0;  // cash put in so the wallet could pay
  bool handPlaced = false;
};

}  // namespace td
