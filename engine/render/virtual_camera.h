#pragma once
// The camera rig's cameras. A virtual camera is a pose and a lens that a CameraBrain (on the real
// Camera) follows: of the enabled virtual cameras the one with the highest priority is live (ties: the
// one enabled last, so switching a camera on makes it live), and the brain blends or cuts to it.
// Each virtual camera keeps its pose in its own object's transform, which game code may also place.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"

namespace td {

struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 40;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

class VirtualCamera : public Component {
 public:
  int priority = 10;
  // The lens the real camera takes while this one is live.
  float fieldOfView = 40;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // Moves this camera's object for the frame (called by the brain, after every Update).
  virtual void UpdateCamera(float dt) = 0;
  CameraState State() const;

  long activationOrder() const { return activation; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  long activation = 0;
};

}  // namespace td
