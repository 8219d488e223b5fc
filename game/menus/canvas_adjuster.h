#pragma once
// Narrow screens (4:3 tablets): below a width-to-height ratio of 1.76 the menu canvas matches the
// width instead of the height, so the 1920-unit layout never overlaps, and the listed transforms
// grow by a quarter to fill the extra height. Decided once, when created.
#include <vector>

#include "engine/ui/canvas.h"

namespace td {

class CanvasAdjuster : public Component {
 public:
  static constexpr float adjustingThreshold = 1.76f;

  std::vector<Ref<RectTransform>> transformsToScaleUp;
  Ref<Canvas> canvas;  // the canvas on the same object unless set

  void Awake() override;
};

}  // namespace td
