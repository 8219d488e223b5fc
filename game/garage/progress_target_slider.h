#pragma once
// Lets a UI progress bar drive an ordinary slider: whenever the bar's value changes, the slider's
// value becomes the bar's progress (0 to 1) times the bar's maximum.
#include "engine/core/event.h"
#include "engine/ui/slider.h"

namespace td {

class ProgressTargetSlider : public Component {
 public:
  Ref<ProgressBar> bar;  // the bar it follows
  Ref<Slider> slider;    // the slider on the same object unless set

  // When created: takes the slider and listens to the bar.
  void Awake() override;
  void UpdateTarget(const ProgressBar& source);

 private:
  Subscription listening;
};

}  // namespace td
