/*
 * Copies the bar's value to the slider on each change; Awake copies nothing, so until then the
 * slider keeps its own value.
 */
#include "game/garage/progress_target_slider.h"

namespace td {

void ProgressTargetSlider::Awake() {
  if (!slider) slider = Ref<Slider>(GetComponent<Slider>());
  if (ProgressBar* b = bar.get()) listening = b->onValueChanged.Subscribe([this](ProgressBar& p) { UpdateTarget(p); });
}

void ProgressTargetSlider::UpdateTarget(const ProgressBar& source) {
  if (Slider* s = slider.get()) s->SetValue(source.progress() * source.maxValue);
}

}  // namespace td
