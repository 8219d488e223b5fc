#pragma once
// Turns the hangar camera around the car. A drag on the garage's drag area (InputReciever) turns
// it with the finger; a flick keeps it turning and slowing down after the release; the A and D
// keys, the gamepad's shoulders and either stick's horizontal axis turn it steadily. Every frame it
// sets the orbit's horizontal input, which the garage arrows read to tell that the player is
// turning the car. Lives on the hangar's camera rig; the hangar scene builder wires it.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/orbit_camera.h"
#include "engine/ui/pointer_events.h"

namespace td {

class CameraRotator : public Component {
 public:
  float speed = 0.2f;             // degrees of orbit per canvas unit of drag
  float steadySpeed = 90;         // degrees per second at full key or stick deflection
  float inertiaHalfLife = 0.22f;  // seconds for a flick's turning speed to halve
  float maxFlingSpeed = 720;      // degrees per second a flick may start with
  Ref<OrbitCamera> orbitVirtualCamera;

  // The turning speed left from the last flick (degrees per second, 0 at rest).
  float flingSpeed() const { return velocity; }

  // When created: listens to the drag area's drags.
  void Awake() override;
  // Every frame, in game time (the orbit stops while the game is paused, as the camera does).
  void Update() override;
  // When destroyed: stops listening.
  void OnDestroy() override;

 private:
  void OnDrag(const PointerEventData& e);
  float SteadyInput() const;
  Subscriptions listeners;
  float pendingDegrees = 0;  // dragged since the last frame
  float velocity = 0;
  bool dragging = false;
};

}  // namespace td
