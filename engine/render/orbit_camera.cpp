/*
 * Turns a heading by the input, then places the camera at that heading around its target.
 */
#include "engine/render/orbit_camera.h"

#include <cmath>

#include "engine/render/interpolated_transform.h"

namespace td {

void OrbitCamera::UpdateCamera(float dt) {
  horizontalAxis.value += horizontalAxis.inputValue * horizontalAxis.maxSpeed * dt;
  // Wraps the heading: 190 becomes -170.
  horizontalAxis.value = std::remainder(horizontalAxis.value, 360.0f);
  GameObject* t = target.get();
  // Without a target the heading still turns but the camera stays put.
  if (!t) return;
  const glm::vec3 centre(RenderMatrixOf(*t)[3]);
  const glm::quat heading = glm::angleAxis(glm::radians(horizontalAxis.value), glm::vec3(0, 1, 0));
  transform().SetPosition(centre + heading * glm::vec3(0, height, -radius));
  transform().LookAt(centre + glm::vec3(0, lookAtHeight, 0));
}

}  // namespace td
