/*
 * Turns the remembered tab index into a click on that tab when the store starts showing, then
 * fills the panels; once hidden, it clears the selection.
 */
#include "game/garage/main_store_view.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/energy_manager.h"

namespace td {

void MainStoreView::SetTab(int index) {
  if (index < 0 || index >= static_cast<int>(storeTabs.size())) {
    Log::Warning("The store has no tab " + std::to_string(index) + "; it opens on its first");
    index = 0;
  }
  tabIndex = index;
}

int MainStoreView::GetCurrentTab() const {
  // The first selected tab wins; after hiding none is, so the index to open next is returned.
  for (size_t i = 0; i < storeTabs.size(); ++i)
    if (storeTabs[i] && storeTabs[i]->isSelected) return static_cast<int>(i);
  return tabIndex;
}

void MainStoreView::ShowTab() {
  if (tabIndex < 0 || tabIndex >= static_cast<int>(storeTabs.size())) return;
  if (StoreTabButton* tab = storeTabs[tabIndex].get()) tab->OnClick();
}

void MainStoreView::SetPanel() {
  for (const Ref<StoreItemPanel>& panel : itemPanels)
    if (panel) panel->SetPanel(energyManager, wallet);
}

void MainStoreView::OnShowStarted() {
  ShowTab();
  SetPanel();
  // Held only until the store has hidden: a cap raise while closed needs no rebuild, since the
  // next showing calls SetPanel anyway.
  if (energyManager) capRaised = energyManager->onIncreaseEnergyCap.Subscribe([this] { SetPanel(); });
}

void MainStoreView::OnHideFinished() {
  for (const Ref<StoreTabButton>& tab : storeTabs)
    if (tab) tab->DeselectTab();
  capRaised.Reset();
}

}  // namespace td
