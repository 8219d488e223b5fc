#pragma once
// A camera circling a target (the garage). The game feeds the horizontal axis' input value from
// pointer drags and reads it back (a non-zero input means the player is turning the car).
#include "engine/core/ref.h"
#include "engine/render/virtual_camera.h"

namespace td {

class OrbitCamera : public VirtualCamera {
 public:
  struct Axis {
    float value = 0;          // heading around the target, degrees (0: behind it, looking along +z)
    float inputValue = 0;     // set by the game; turns the heading while non-zero
    float maxSpeed = 300;     // degrees per second at input 1
  } horizontalAxis;
  float radius = 6;           // metres from the target, on the ground plane
  float height = 1.6f;        // above the target
  float lookAtHeight = 0.6f;  // the point looked at, above the target

  void SetTarget(GameObject* t) { target = t; }
  GameObject* targetObject() const { return target.get(); }

  void UpdateCamera(float dt) override;

 private:
  Ref<GameObject> target;
};

}  // namespace td
