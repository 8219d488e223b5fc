/*
 * Holds the time scale at zero or above and places the rendered frame between two physics steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace td {

void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::fixedStepFraction() {
  const TimeState& t = S();
  if (t.fixedDeltaTime <= 0) return 1;
  return std::clamp(static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime), 0.0f, 1.0f);
}

}  // namespace td
