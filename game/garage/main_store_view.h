#pragma once
// The store ("Menu-Store"/"MainStore"): a row of tabs over their pages of item panels. Each time it
// starts showing it selects the tab `tabIndex` names (0 energy, 1 gems, 2 cash; the not-enough-
// currency popup and the top bar set it through ShowStoreEventSender) and hands every panel the
// energy manager and the wallet; a cap raise rebuilds the panels while it is up. When it has hidden
// every tab is deselected.
#include <vector>

#include "engine/core/event.h"
#include "game/garage/store_item_panel.h"
#include "game/garage/store_tab_button.h"
#include "game/shell/view.h"

namespace td {

class EnergyManager;
class Wallet;

class MainStoreView : public View {
 public:
  std::vector<Ref<StoreTabButton>> storeTabs;  // in tab order
  std::vector<Ref<StoreItemPanel>> itemPanels;
  EnergyManager* energyManager = nullptr;
  Wallet* wallet = nullptr;
  int tabIndex = 0;  // the tab to open

  // The tab to open at the next ShowTab (or showing); one that does not exist opens the first.
  void SetTab(int index);
  // The selected tab, or tabIndex while none is selected.
  int GetCurrentTab() const;
  // Clicks the tab tabIndex names, as a player would.
  void ShowTab();
  void SetPanel();

  void OnShowStarted() override;
  void OnHideFinished() override;

 private:
  Subscription capRaised;
};

}  // namespace td
