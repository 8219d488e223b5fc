/*
 * Adds a run of glows to the tap lesson. On execution the base does its own work first, the glow
 * shapes are made if there are none yet, and a routine then lights them in turn while the tap
 * lesson carries on.
 */
#include "game/tutorial/menu_lessons/opponent_details_lesson.h"

#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tweens.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

void TutorialComponentOpponentDetails::MakeHighlights() {
  for (const std::string& detail : detailNames) {
    GameObject* target = FindUnderView(viewName, detail);
    if (!target) continue;
    Shape* glow = ui::CreateShape(target, "TutorialHighlight", Shape::Kind::Rect, {10, 10}, glm::vec4(glm::vec3(highlightColor), 0));
    glow->GetComponent<RectTransform>()->Stretch({-14, -14, -14, -14});
    glow->cornerRadius = 24;
    glow->softness = 10;
    glow->additive = true;
    // The glow lies over the detail, and as a raycast target it would catch taps meant for what is
    // beneath.
    glow->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    detailHighlight.emplace_back(glow);
  }
}

void TutorialComponentOpponentDetails::OnStepExecute() {
  TutorialComponentTapTarget::OnStepExecute();
  if (detailHighlight.empty()) MakeHighlights();
  StartRoutine(HighlightDetails());
}

Routine TutorialComponentOpponentDetails::HighlightDetails() {
  TutorialStep* step = Step();
  if (!step || step->IsFinished()) co_return;
  const float delay = static_cast<float>(static_cast<int>(timeBetweenSteps * 1000)) / 1000.0f;
  // With 0.7 seconds and four details, the first lights at 0.7 and the last goes out at 3.5.
  co_await WaitForSecondsRealtime(delay);
  for (const Ref<Shape>& highlight : detailHighlight) {
    Shape* glow = highlight.get();
    if (!glow) co_return;
    glow->color.a = 0;
    glow->gameObject()->SetActive(true);
    TweenColor(*glow, highlightColor, timeBetweenSteps).SetUnscaled();
    co_await WaitForSecondsRealtime(delay);
    // Looked up again because the shape may have been destroyed during the wait; the rest of the
    // run is then dropped.
    glow = highlight.get();
    if (!glow) co_return;
    glow->gameObject()->SetActive(false);
  }
}

}  // namespace td
