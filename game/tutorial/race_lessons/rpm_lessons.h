#pragma once
// The lessons that watch the engine: one that waits for the needle to pass a mark, and the gear
// change lesson built on it (slow motion until the player releases the gas at the right moment).
#include <memory>

#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class CarController;

class TutorialComponentRPM : public TutorialComponent {
 public:
  std::shared_ptr<IntVariable> RPMVariable;  // fed by the tachometer
  int rpmTreshold = 6000;

  void OnStepEnter() override;
  virtual void OnRPMUpdated(int rpm);

 protected:
  void ListenToRPM();
  Subscription rpmSub;
};

class TutorialComponentShiftIntroduction : public TutorialComponentRPM {
 public:
  float timeScaleOnEnter = 0.25f;

  void OnStepEnter() override;
  void OnRPMUpdated(int rpm) override;
  void OnStepExecute() override;
  void OnStepExit() override;

 private:
  Ref<CarController> playerCar;
  Subscription gearSub;
  Subscription gasSub;
};

}  // namespace td
