/*
 * Puts a staged showing of the markers between the step's entry and its execution. Update waits
 * for the map without a popup, enters the step, which hides the markers, and starts PopMarkers;
 * that routine blocks the buttons, shows the markers in turn and calls the base execute last. The
 * blocked list outlives the routine until ReleaseButtons empties it.
 */
#include "game/tutorial/menu_lessons/career_intro_lesson.h"

#include "engine/core/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_view.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

void TutorialComponentCareerIntro::TriggerStepEnter() {
  TutorialStep* step = Step();
  if (!step || step->IsFinished()) return;
  for (const Ref<GameObject>& marker : opponents)
    if (GameObject* m = marker.get()) m->SetActive(false);
  TutorialComponent::TriggerStepEnter();
}

void TutorialComponentCareerIntro::TriggerStepExecute() {
  TutorialStep* step = Step();
  if (!step || step->IsFinished() || popping) return;
  // While this is set Update returns early, so no second run starts and leaving the map does not
  // release the buttons halfway through.
  popping = true;
  StartRoutine(PopMarkers());
}

void TutorialComponentCareerIntro::BlockOthers() {
  std::vector<Button*> buttons = FindObjectsOfType<Button>();
  // The markers are hidden at this point, and their buttons with them.
  for (const Ref<GameObject>& marker : opponents)
    if (GameObject* m = marker.get())
      for (Button* button : m->GetComponentsInChildren<Button>(true)) buttons.push_back(button);
  for (Button* button : buttons) {
    // Buttons already off are not recorded, so the release will not turn them on. A marker button
    // found by both searches is stored once, as its first visit switched it off.
    if (!button->interactable) continue;
    button->interactable = false;
    blocked.emplace_back(button);
  }
}

void TutorialComponentCareerIntro::ReleaseButtons() {
  for (const Ref<Button>& button : blocked)
    if (Button* b = button.get()) b->interactable = true;
  blocked.clear();
}

Routine TutorialComponentCareerIntro::PopMarkers() {
  // Cut to whole milliseconds: 0.2509 gives 250 and so 0.25 seconds.
  const float delay = static_cast<float>(static_cast<int>(timeBetweenSteps * 1000)) / 1000.0f;
  BlockOthers();
  if (Button* alex = alexButton.get()) alex->interactable = false;
  for (const Ref<GameObject>& marker : opponents) {
    if (GameObject* m = marker.get()) {
      m->SetActive(true);
      TweenPunchScale(m->transform, {1.1f, 1.1f, 1.1f}, 0.3f, 10, 1).SetUnscaled();
      UISound::Play(opponentSound);
    }
    co_await WaitForSecondsRealtime(delay);
  }
  // With three markers and 0.25 seconds the pops come at 0, 0.25 and 0.5, and Alex's button at
  // 1.0.
  co_await WaitForSecondsRealtime(delay);
  // Turned on directly while it may still be in the blocked list; the later release just sets it
  // usable again.
  if (Button* alex = alexButton.get()) alex->interactable = true;
  popping = false;
  TutorialComponent::TriggerStepExecute();
}

void TutorialComponentCareerIntro::Update() {
  TutorialStep* step = Step();
  if (!step || popping) return;
  const UIView* view = UIView::FindViewByName(viewName);
  const bool mapUp = view && view->state() == VisibilityState::Visible;
  // A player who leaves the map (the back key) finds the rest of the menus usable.
  if (!blocked.empty() && !mapUp) ReleaseButtons();
  const bool waitingToEnter = step->CurrentState() == TutorialStep::State::Idle && step->IsWaitingForEnter();
  const bool waitingToExecute = step->CurrentState() == TutorialStep::State::Entered && step->IsWaitingForExecution();
  if (!waitingToEnter && !waitingToExecute) return;
  if (!mapUp || UIPopup::AnyPopupVisible()) return;
  // An idle step is entered and starts popping in the same frame; one already entered goes
  // straight to the popping.
  if (waitingToEnter) TriggerStepEnter();
  TriggerStepExecute();
}

void TutorialComponentCareerIntro::OnDestroy() {
  ReleaseButtons();
  TutorialComponent::OnDestroy();
}

}  // namespace td
