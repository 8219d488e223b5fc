#pragma once
// An ordered list of tutorial steps, started once its prerequisite part is finished. The part plays
// its steps in order (a step may name another to go to instead) and ends after its last one; every
// part's end is announced through the one class-wide Ended event, which the manager records.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

class TutorialPart {
 public:
  // ---- Authored ----
  std::string name;       // the asset name recorded in finishedParts
  std::string eventName;  // in the analytics event names of its steps
  const TutorialPart* requiredFinishedPart = nullptr;
  std::vector<std::unique_ptr<TutorialStep>> steps;  // never empty

  // ---- Run-time ----
  bool IsFinished = false;
  bool IsInitialized = false;
  TutorialStep* CurrentStep = nullptr;
  bool IsStarted() const { return CurrentStep && !IsFinished; }

  static Event<TutorialPart&>& Ended();

  void Initialize(TutorialManager* manager, bool isFinished);
  // Every step idle and the first one entered (a running part starts over).
  void EnableToStart();
  void EnterStep(TutorialStep& step);
  void ExecuteStep(TutorialStep& step);
  void NextStep();
  void ForceEnd() { End(); }
  void End();

  TutorialStep* FindStep(const std::string& stepName) const;
};

}  // namespace td
