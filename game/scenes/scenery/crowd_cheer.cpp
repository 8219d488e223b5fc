#include "game/scenes/scenery/crowd_cheer.h"

#include <cmath>

#include "engine/core/time.h"

namespace td {

void CrowdCheer::Update() {
  if (!crowd || secondsPerPose <= 0) return;
  // Game time: a paused race holds the crowd still too.
  clock = std::fmod(clock + Time::deltaTime(), 2 * secondsPerPose);
  const int pose = clock < secondsPerPose ? 0 : 1;
  if (pose == shown || !poses[static_cast<size_t>(pose)]) return;
  crowd->SetTexture("_BASE_COLOR_MAP", poses[static_cast<size_t>(pose)]);
  shown = pose;
}

}  // namespace td
