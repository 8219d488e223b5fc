#pragma once
// The launch lessons of the race tutorial: waiting for "GO!" before the gas, and the quick
// release-and-hold that changes gear.
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialHand;

// Waits for the gas pedal: pressed after "GO!" the lesson goes on with defaultNextStep (and the hand
// that pointed at the pedal goes); pressed before, the countdown starts over and the lesson goes to
// stepWhenPlayerPressGasToEarly.
class TutorialComponentWaitForGas : public TutorialComponent {
 public:
  TutorialStep* stepWhenPlayerPressGasToEarly = nullptr;
  TutorialStep* defaultNextStep = nullptr;
  Ref<TutorialHand> hand;
  Ref<RectTransform> pedal;  // where the hand points once the race is on

  void OnStart() override;
  void OnStepEnter() override;
  void OnStepExit() override;
  // The gas pedal went down while the lesson is shown.
  void GasPedalPressed();
  bool RaceStarted() const { return raceStarted; }

 private:
  bool raceStarted = false;
  Subscription startRaceSub;
  Subscription gasSub;
};

// Slows the game while the player is told to hold the gas again; the next press or release of the
// pedal ends the lesson.
class TutorialComponentHoldGasQuickly : public TutorialComponent {
 public:
  float timeScaleOnEnter = 0.3f;

  void OnStepEnter() override;
  void OnStepExecute() override;

 private:
  Subscription gasSub;
};

}  // namespace td
