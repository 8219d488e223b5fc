#pragma once
// Drives a Camera from the live virtual camera (see virtual_camera.h), after all other LateUpdates.
// A change of live camera blends over `blendTime` seconds, or cuts when it is 0.
#include "engine/render/virtual_camera.h"

namespace td {

class CameraBrain : public Component {
 public:
  float blendTime = 0.8f;

  // The live virtual camera, or nullptr.
  VirtualCamera* activeVirtualCamera() const { return active.get(); }
  bool isBlending() const { return blending; }

  void LateUpdate() override;
  int executionOrder() const override { return 10000; }

 private:
  Ref<VirtualCamera> active, previous;
  CameraState from{};
  float blendElapsed = 0;
  bool blending = false;
};

}  // namespace td
