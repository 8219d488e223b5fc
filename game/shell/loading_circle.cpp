/*
 * The step is per call, not scaled by time: at -9 a full turn takes 40 calls.
 */
#include "game/shell/loading_circle.h"

#include "engine/ui/rect_transform.h"

namespace td {

void LoadingCircle::SpinCircle() {
  if (RectTransform* rt = GetComponent<RectTransform>()) rt->localRotation = static_cast<float>(currentRotation);
  currentRotation += rotateSpeed;
}

}  // namespace td
