#pragma once
// The lessons about the car tipping back: the warning to release the gas before it flips over, and
// what happens when it does flip in the race tutorial (the tutorial race starts over).
#include "engine/core/ref.h"
#include "engine/ui/ui_popup.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentFallingWarning : public TutorialComponent {
 public:
  static constexpr const char* kWarning = "Release gas pedal to avoid falling over.";
  int rpmTreshold = 3000;

  void OnStart() override;
  void TriggerStepExecute() override;
  void OnStepExecute() override;
  void OnStepExit() override;

 private:
  Ref<UIPopup> popup;
  Subscription flipSub;
  Subscription gasSub;
  // The lesson the warning interrupted, current again once the gas is released.
  TutorialStep* interrupted = nullptr;
};

class TutorialComponentCarCrash : public TutorialComponent {
 public:
  void OnStart() override;
  void OnStepExecute() override;
  void OnStepExit() override;

 private:
  Subscription crashSub;
};

}  // namespace td
