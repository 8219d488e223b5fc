/*
 * Plays the steps of one part in order and announces its end. EnableToStart readies the steps and
 * enters the first; each step calls NextStep as it exits, until End raises the shared event.
 */
#include "game/tutorial/tutorial_part.h"

#include "engine/core/log.h"

namespace td {

Event<TutorialPart&>& TutorialPart::Ended() {
  static Event<TutorialPart&> ended;
  return ended;
}

void TutorialPart::Initialize(TutorialManager* manager, bool isFinished) {
  CurrentStep = nullptr;
  IsFinished = isFinished;
  for (size_t i = 0; i < steps.size(); ++i) steps[i]->Initialize(static_cast<int>(i), this, manager);
  IsInitialized = true;
}

void TutorialPart::EnableToStart() {
  for (auto& step : steps) step->Prepare();
  if (steps.empty()) return;
  CurrentStep = steps.front().get();
  CurrentStep->Enter();
}

void TutorialPart::EnterStep(TutorialStep& step) {
  CurrentStep = &step;
  step.Enter();
}

void TutorialPart::ExecuteStep(TutorialStep& step) {
  CurrentStep = &step;
  step.ExecuteStep();
}

// Counts from CurrentStep, so a jump continues after its target. With three steps, leaving index 2
// gives 3 and ends the part.
void TutorialPart::NextStep() {
  if (!CurrentStep || IsFinished) return;
  const size_t next = static_cast<size_t>(CurrentStep->Index()) + 1;
  if (next < steps.size()) {
    CurrentStep = steps[next].get();
    CurrentStep->Enter();
    return;
  }
  Log::Info("<color=lime> " + name + " PART FINISHED </color>");
  End();
}

void TutorialPart::End() {
  // Set before the announcement, because listeners check this flag to choose what starts next.
  IsFinished = true;
  Ended().Invoke(*this);
}

TutorialStep* TutorialPart::FindStep(const std::string& stepName) const {
  for (const auto& step : steps)
    if (step->name == stepName) return step.get();
  return nullptr;
}

}  // namespace td
