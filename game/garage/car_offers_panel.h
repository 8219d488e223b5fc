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
};

}  // namespace td
