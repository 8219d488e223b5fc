/*
 * Asks the top bar to go to a named view, provided the view exists and is neither up nor on its
 * way.
 */
#include "game/menus/show_view_event_sender.h"

#include "engine/ui/ui_view.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/menus/top_bar_view.h"

namespace td {

void ShowViewEventSender::Awake() {
  if (!progressManager) progressManager = Managers::FindManager<ProgressManager>();
}

void ShowViewEventSender::SendEvent() {
  // A missing progress manager counts as locked here, while other views do not depend on it.
  if (viewName == "Tournament" && !(progressManager && progressManager->Data().tournamentUnlocked)) return;
  UIView* view = UIView::FindView(viewCategory, viewName);
  if (!view || view->IsVisible() || view->IsShowing()) return;
  if (TopBarView* topBar = topBarView.get()) topBar->GoToView(view, eventName);
}

}  // namespace td
