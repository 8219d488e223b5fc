/*
 * Passes the paint colour and the progress value on to their widgets, skipping a reference that is
 * unset.
 */
#include "game/race/hud/race_progress_slider.h"

namespace td {

void RaceProgressSlider::Initialize(glm::vec4 carColor) {
  if (Image* paint = carPaint.get()) paint->color = carColor;
}

void RaceProgressSlider::UpdateProgress(float progress) {
  if (Slider* s = slider.get()) s->SetValue(progress);
}

}  // namespace td
