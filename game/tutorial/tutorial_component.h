#pragma once
// The base of every lesson behaviour in a scene: serves one tutorial step, reacts to the step's
// entry, execution and exit, and pushes the step on from what it hears of the game. A component made
// for a step that is already finished disables itself and stays quiet. Scene builders fill the three
// call lists (what the scene does as the step is entered, starts and ends) and the hand's target.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace td {

class TutorialHand;
class TutorialStep;

class TutorialComponent : public Component {
 public:
  std::string note;
  TutorialStep* tutorialStep = nullptr;
  Ref<RectTransform> handPosition;
  std::vector<std::function<void()>> eventsOnStepEnter;
  std::vector<std::function<void()>> eventsOnStepStart;
  std::vector<std::function<void()>> eventsOnStepEnd;

  TutorialStep* Step() const { return tutorialStep; }

  virtual void OnStart() {}
  virtual void TriggerStepEnter();
  virtual void TriggerStepExecute();
  virtual void TriggerStepExit();
  virtual void OnStepEnter();
  virtual void OnStepExecute();
  virtual void OnStepExit();

  void Start() override;
  void OnDestroy() override;

 protected:
  static void Invoke(const std::vector<std::function<void()>>& calls);
  // What the component listens to besides its step; ended when it is destroyed.
  Subscriptions listening;
  Ref<TutorialHand> tutorialHand;

 private:
  Subscriptions stepSubs;
};

}  // namespace td
