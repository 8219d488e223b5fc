/*
 * Stages a single quick-race draw. On entry the view gets the chosen race data, DrawComplete is
 * subscribed to and the hand moves to the draw button; the first completed draw drops the
 * subscription and executes the step, which hides the hand.
 */
#include "game/tutorial/menu_lessons/draw_rival_lesson.h"

#include "engine/core/engine.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/tutorial/tutorial_hand.h"

namespace td {

void TutorialComponentDrawOponent::OnStepEnter() {
  TutorialComponent::OnStepEnter();
  if (!quickRaceView) quickRaceView = FindObjectOfType<QuickRaceView>(true);
  QuickRaceView* view = quickRaceView.get();
  if (!view) return;
  // Without chosen data the view's draw is left as it is.
  if (customRaceData) view->SetCustomRaceData(customRaceData);
  drawSub = view->DrawComplete.Subscribe([this] {
    drawSub.Reset();
    TriggerStepExecute();
  });
  tutorialHand = FindObjectOfType<TutorialHand>(true);
  GameObject* button = FindUnderView("QuickRace", drawButtonName);
  if (TutorialHand* hand = tutorialHand.get(); hand && button) hand->SetPosition(RectTransform::Of(button), false);
}

void TutorialComponentDrawOponent::OnStepExecute() {
  if (TutorialHand* hand = tutorialHand.get()) hand->HideHand();
  TutorialComponent::OnStepExecute();
}

}  // namespace td
