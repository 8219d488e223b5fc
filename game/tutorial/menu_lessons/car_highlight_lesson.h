#pragma once
// Buying the first car. On the car market's list the lesson points the hand at the first offer's
// cash button and makes it shine; while the list is up only that button works (the gem prices and
// the closer looks wait) and the list holds still. The purchase ends the lesson and leaves the
// market. A player short of that car's price is not shut in: the hand still points, nothing is
// blocked, and the lesson waits for the purchase.
#include <string>

#include "engine/core/event.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class CarMarket;
class CarOffersPanel;

class TutorialComponentCarHighlight : public TutorialComponent {
 public:
  Ref<CarOffersPanel> offersParent;  // the market's list; found when unset
  CarMarket* carMarket = nullptr;    // found when unset
  std::string viewName = "CarMarket";

  void OnStart() override;
  void OnStepExecute() override;
  void OnStepExit() override;
  void Update() override;

  bool restricting() const { return blocked; }

 private:
  bool ListOnScreen() const;
  void PointAtFirstOffer();
  void Release();
  Subscription purchaseSub;
  bool pointing = false;
  bool blocked = false;
  int framesOnScreen = 0;
};

}  // namespace td
