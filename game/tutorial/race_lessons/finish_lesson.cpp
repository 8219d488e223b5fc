#include "game/tutorial/race_lessons/finish_lesson.h"

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "game/race/game_manager.h"
#include "game/tutorial/tutorial_part.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

namespace {
Routine FinishLater(TutorialStep* step, Ref<UIView> view) {
  if (!step->Part() || step->Part()->IsFinished) co_return;
  co_await WaitForSecondsRealtime(3);
  if (UIView* v = view.get()) v->Hide();
  co_await WaitForSecondsRealtime(0.3f);
  // The step waits for this entry trigger, so the lessons before it cannot run into it.
  step->TriggerEnter();
}
}  // namespace

void TutorialComponentFinish::OnStart() {
  viewSub = UIView::ViewShown().Subscribe([this](UIView& view) {
    if (view.viewName != resultViewName) return;
    resultView = &view;
    Engine::Current().StartRoutine(this, FinishLater(Step(), resultView));
  });
}

void TutorialComponentFinish::OnStepExit() {
  if (GameManager* race = GameManager::Instance()) race->Exit();
}

}  // namespace td
