#pragma once
// "Open the store on this tab": any screen that finds the player short of energy, gems or cash asks
// for the store here, whatever floor it lives on. The menus' top bar answers (a ShowStoreEventSender
// that goes through the top bar's guarded switch and changes the tab in place when the store is up
// already); where nobody answers (the race scene) the request is only logged.
//
//   StoreOpener::Open(StoreTab::Gems);   // a stake or a price the gems do not cover
#include "engine/core/event.h"

namespace td {

// The store's tabs, by their index in the store.
enum class StoreTab : int {
  Energy = 0,  // the energy refill and the two cap raises
  Gems = 1,    // the gem packs, bought for money
  Cash = 2,    // the cash packs, bought for gems
};

class StoreOpener {
 public:
  // Raised with the tab's index.
  static inline Event<int> Requested;
  static void Open(StoreTab tab);
};

}  // namespace td
