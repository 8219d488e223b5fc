#pragma once
// The car market's list ("Menu"/"CarMarket"): one card per car of the market's list, in its order,
// in a sideways recycling scroll list. Sold cars stay in the list, shown as owned.
#include "engine/ui/scroll_list.h"
#include "game/shell/view.h"

namespace td {

class CarMarket;
class CarMarketOfferButton;
class PlayerInventory;

class CarOffersPanel : public View, public ScrollListDataSource {
 public:
  CarMarket* carMarket = nullptr;
  PlayerInventory* playerInventory = nullptr;
  Ref<RecyclingScrollList> offerList;
  Ref<CarMarketOfferButton> firstButton;  // the card bound to the starter car

  int GetItemCount() override;
  void SetCell(GameObject* cell, int index) override;

  void OnShowStarted() override;

  // The card of the market's first offer (the first car not sold), scrolled into view; nullptr
  // when every car is sold or the card is not bound.
  CarMarketOfferButton* FirstOfferCard();
  // The car-purchase lesson: the first offer's cash button shines and the list holds still, so the
  // card stays where the lesson points (returned, or nullptr). Stopping ends the shine and gives the
  // list back to the finger.
  CarMarketOfferButton* StartTutorialAnimation();
  void StopTutorialAnim();

 private:
  Ref<CarMarketOfferButton> tutorialCard;
};

}  // namespace td
