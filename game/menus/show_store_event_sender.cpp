#include "game/menus/show_store_event_sender.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_view.h"
#include "game/garage/main_store_view.h"
#include "game/menus/top_bar_view.h"

namespace td {

void ShowStoreEventSender::SendEvent() {
  if (!topBarView) topBarView = Ref<TopBarView>(FindObjectOfType<TopBarView>());
  UIView* view = UIView::FindView(kViewCategory, kViewName);
  MainStoreView* store = view ? view->GetComponent<MainStoreView>() : nullptr;
  if (!store || !topBarView) {
    Log::Warning("The store cannot open here: no store view or no top bar");
    return;
  }
  store->SetTab(storeTabIndex);
  topBarView->GoToView(view, kEventName);
  // Up already, or coming up from an earlier request: the top bar lets it be, so the tab changes
  // in place.
  if ((view->IsVisible() || view->IsShowing()) && store->GetCurrentTab() != store->tabIndex) store->ShowTab();
}

}  // namespace td
