/*
 * Runs as a poll in Update that acts while the step is Executed. It first looks for the button and
 * ties its click to the step's exit, then compares what is on screen with the pointing flag and
 * moves the hand when the two differ. OnStepExit drops the click subscription and clears the flag,
 * so a later run starts from "not pointing".
 */
#include "game/tutorial/menu_lessons/tap_lesson.h"

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_view.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

namespace {
// Depth first: a child's whole subtree is searched before its next sibling, so of two objects with
// the same name a deep one under an earlier child wins over a later direct child. The root itself
// is not tested.
GameObject* FindByName(GameObject* root, const std::string& name) {
  for (const auto& child : root->children()) {
    if (child->name == name) return child.get();
    if (GameObject* found = FindByName(child.get(), name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* FindUnderView(const std::string& viewName, const std::string& name) {
  const UIView* view = UIView::FindViewByName(viewName);
  return view ? FindByName(view->gameObject(), name) : nullptr;
}

bool TutorialComponentTapTarget::TargetOnScreen() const {
  const UIView* view = UIView::FindViewByName(viewName);
  const Button* button = target.get();
  return view && view->state() == VisibilityState::Visible && button &&
         button->gameObject()->activeInHierarchy() && !UIPopup::AnyPopupVisible();
}

void TutorialComponentTapTarget::OnStepExecute() {
  TutorialComponent::OnStepExecute();
  tutorialHand = FindObjectOfType<TutorialHand>(true);
}

void TutorialComponentTapTarget::Update() {
  TutorialStep* step = Step();
  if (!step || step->CurrentState() != TutorialStep::State::Executed) return;
  // The lookup is retried on each update until the view, the object and its Button all exist.
  if (!target) {
    GameObject* found = FindUnderView(viewName, targetName);
    Button* button = found ? found->GetComponent<Button>() : nullptr;
    if (!button) return;
    target = button;
    tapSub = button->onClick.Subscribe([this] { TriggerStepExit(); });
  }
  const bool onScreen = TargetOnScreen();
  // Acting on changes alone means one SetPosition and one Play per appearance, not one per frame.
  if (onScreen == pointing) return;
  pointing = onScreen;
  TutorialHand* hand = tutorialHand.get();
  ShineEffect* shine = target->GetComponent<ShineEffect>();
  if (pointing) {
    if (hand) hand->SetPosition(RectTransform::Of(target->gameObject()), false);
    if (shine) shine->Play();
  } else if (hand) {
    hand->HideHand();
  }
}

void TutorialComponentTapTarget::OnStepExit() {
  tapSub.Reset();
  if (TutorialHand* hand = tutorialHand.get()) hand->HideHand();
  pointing = false;
  TutorialComponent::OnStepExit();
}

}  // namespace td
