#include "game/tutorial/menu_lessons/view_lesson.h"

#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_view.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

void TutorialComponentViewIntro::Update() {
  TutorialStep* step = Step();
  if (!step || step->CurrentState() != TutorialStep::State::Idle || !step->IsWaitingForEnter()) return;
  // A popup on top (a result, an unlock) is read first.
  if (UIPopup::AnyPopupVisible()) return;
  const UIView* view = UIView::FindViewByName(viewName);
  if (!view || view->state() != VisibilityState::Visible || (ready && !ready())) return;
  TriggerStepEnter();
}

}  // namespace td
