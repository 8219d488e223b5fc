#pragma once
// The nitro gauge: a filled arc with a glow marker at its tip. The driving model pushes the nitro
// left (0..1) every physics step; in the tutorial race the gauge takes itself away when created.
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/view.h"

namespace td {

class NitroBar : public View {
 public:
  Ref<Image> barMaskFillImage;  // its fill amount is the gauge
  float barMinFillValue = 0;    // fill at empty
  float barMaxFillValue = 1;    // fill at full
  Ref<RectTransform> glowRotationHandle;
  float glowMinRotation = 0;    // marker angle at empty, degrees
  float glowMaxRotation = 0;    // marker angle at full

  // When created: deactivates itself in a "TUTORIAL" race.
  void Awake() override;
  // nitroValue 0..1 (clamped).
  void UpdateNitro(float nitroValue);
};

}  // namespace td
