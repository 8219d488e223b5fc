#pragma once
// One progress marker: a car-coloured marker riding a slider from start (0) to finish (1). The
// race flow tints it with the car's paint and moves it every frame.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace td {

class RaceProgressSlider : public Component {
 public:
  Ref<Image> carPaint;
  Ref<Slider> slider;

  void Initialize(glm::vec4 carColor);
  void UpdateProgress(float progress);
};

}  // namespace td
