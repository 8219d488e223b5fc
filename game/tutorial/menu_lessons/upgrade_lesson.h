#pragma once
// The first engine upgrade, on the house: once the upgrade screen is up with the engine selected,
// the price reads "FREE", the wallet is made to cover it, and the purchase is paid back to the
// player. Leaving without buying keeps nothing but the cover, and only when it was needed.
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
  Subscription purchaseSub;
  int price = 0;
  int covered = 0;  // cash put in so the wallet could pay
  bool handPlaced = false;
};

}  // namespace td
