/*
 * Numbers virtual cameras as they are enabled and moves a follow camera each update: first its
 * eased position, then its aim, which is taken from the position just set.
 */
#include "engine/render/follow_camera.h"

#include <cmath>

#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"

namespace td {

// ---- VirtualCamera ----

void VirtualCamera::OnEnable() {
  // The counter is shared by all virtual cameras, so the one enabled last has the highest
  // activation, also after being re-enabled.
  static long counter = 0;
  activation = ++counter;
  LiveList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() { LiveList<VirtualCamera>::Remove(this); }

CameraState VirtualCamera::State() const {
  return {transform().position(), transform().rotation(), fieldOfView, nearClipPlane, farClipPlane};
}

// ---- FollowCamera ----

void FollowCamera::UpdateCamera(float dt) {
  Transform& t = transform();
  if (GameObject* target = followTarget.get()) {
    const glm::mat4 m = RenderMatrixOf(*target);
    const glm::vec3 origin(m[3]);
    glm::vec3 offset = transposer.followOffset;
    if (transposer.bindingMode == Transposer::BindingMode::LockToTargetWithWorldUp) {
      const glm::vec3 f(m[2]);
      const float yaw = std::atan2(f.x, f.z);
      offset = glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * offset;
    }
    const glm::vec3 desired = origin + offset;
    glm::vec3 p = t.position();
    if (!placed) p = desired;  // the first frame puts the camera in place
    for (int i = 0; i < 3; ++i) {
      const float d = transposer.damping[i];
      // The exponential makes easing independent of frame rate: with damping 0.3 and dt 0.3 it
      // covers 1 - e^-1, about 63% of the gap.
      p[i] = d > 0 && dt > 0 ? glm::mix(p[i], desired[i], 1.0f - std::exp(-dt / d)) : desired[i];
    }
    t.SetPosition(p);
    placed = true;
  }
  if (GameObject* target = lookAtTarget.get()) {
    const glm::vec3 at = glm::vec3(RenderMatrixOf(*target)[3]) + lookAtOffset;
    // A target at the camera's own position gives no direction to look in, so the rotation is
    // kept.
    if (glm::distance(at, t.position()) > 1e-4f) t.LookAt(at);
  }
}

}  // namespace td
