#pragma once
// A camera that follows a target at an offset and looks at it (the race camera). The offset is in the
// target's heading frame (x right, y up, z forward of the target, ignoring its pitch and roll) or in
// world axes, and the camera eases towards it with `damping` seconds per axis (0: rigid).
#include "engine/core/ref.h"
#include "engine/render/virtual_camera.h"

namespace td {

class FollowCamera : public VirtualCamera {
 public:
  // The follow-offset part.
  struct Transposer {
    enum class BindingMode { LockToTargetWithWorldUp, WorldSpace };
    glm::vec3 followOffset{0, 2, -7};
    BindingMode bindingMode = BindingMode::LockToTargetWithWorldUp;
    glm::vec3 damping{0.3f, 0.3f, 0.3f};
  } transposer;
  glm::vec3 lookAtOffset{0, 0.6f, 0};  // from the look-at target's origin, world axes

  // Targets (none: the camera stays where it is / keeps its rotation).
  void Follow(GameObject* target) { followTarget = target; }
  void LookAt(GameObject* target) { lookAtTarget = target; }
  GameObject* follow() const { return followTarget.get(); }
  GameObject* lookAt() const { return lookAtTarget.get(); }

  void UpdateCamera(float dt) override;

 private:
  Ref<GameObject> followTarget, lookAtTarget;
  bool placed = false;
};

}  // namespace td
