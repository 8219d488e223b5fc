/*
 * Keeps enabled shadows in their live list and builds the matrix that lays each one flat under its
 * object.
 */
#include "engine/render/fake_shadow.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"

namespace td {

void FakeShadow::OnEnable() { LiveList<FakeShadow>::Add(this); }
void FakeShadow::OnDisable() { LiveList<FakeShadow>::Remove(this); }

glm::mat4 FakeShadow::GroundMatrix() const {
  const glm::mat4 m = RenderMatrixOf(*gameObject());
  // Column 2 is the object's z axis; using its heading alone drops pitch and roll.
  const glm::vec3 forward(m[2]);
  const float yaw = std::atan2(forward.x, forward.z);
  glm::mat4 g = glm::translate(glm::mat4(1.0f), glm::vec3(m[3]));
  g = glm::rotate(g, yaw, glm::vec3(0, 1, 0));
  g = glm::translate(g, offset);
  return glm::scale(g, glm::vec3(size.x, 1, size.y));
}

}  // namespace td
