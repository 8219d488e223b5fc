#pragma once
// Opens the store on a tab through the top bar: bound to the top bar's "+" buttons, and the top
// bar's own one answers StoreOpener (the not-enough-currency popup, a race short of energy, a stake
// short of gems). When the store is up already only its tab changes.
#include "engine/core/game_object.h"

namespace td {

class TopBarView;

class ShowStoreEventSender : public Component {
 public:
  static constexpr const char* kViewCategory = "Menu-Store";
  static constexpr const char* kViewName = "MainStore";
  static constexpr const char* kEventName = "GoToStore";

  Ref<TopBarView> topBarView;  // found on first use when not set
  int storeTabIndex = 0;

  // Bound to a button.
  void SendEvent();
  void SetStoreIndex(int index) { storeTabIndex = index; }
};

}  // namespace td
