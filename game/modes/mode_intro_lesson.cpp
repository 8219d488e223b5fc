/*
 * Blocks a mode's buttons at once and starts its lesson a second later, if the view is still
 * visible by then.
 */
#include "game/modes/mode_intro_lesson.h"

#include "engine/core/engine.h"
#include "game/data/tutorial_progress.h"
#include "game/shell/view.h"

namespace td {

void IntroduceModeLater(View& view, const TutorialProgress* tutorial, const std::string& partName,
                        const std::weak_ptr<ModeIntroLesson>& lesson) {
  if (!tutorial || tutorial->IsPartFinished(partName)) return;
  const std::shared_ptr<ModeIntroLesson> now = lesson.lock();
  if (!now || !now->WaitingToBegin()) return;
  now->BlockButtons(true);
  // The timer captures the weak pointer, not the locked one, so the wait does not keep the lesson
  // alive; it is locked again when the second is over.
  Engine::Current().InvokeRealtime(&view, 1000, [lesson, shown = view.frameworkView] {
    const std::shared_ptr<ModeIntroLesson> later = lesson.lock();
    if (!later) return;
    const UIView* v = shown.get();
    if (v && v->state() == VisibilityState::Visible)
      later->TriggerStepEnter();
    else
      later->BlockButtons(false);
  });
}

}  // namespace td
