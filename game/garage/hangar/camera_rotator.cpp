#include "game/garage/hangar/camera_rotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/race/hud/input_reciever.h"

namespace td {

void CameraRotator::Awake() {
  listeners += InputReciever::DragBegin.Subscribe([this](PointerEventData&) {
    dragging = true;
    velocity = 0;
  });
  listeners += InputReciever::Drag.Subscribe([this](PointerEventData& e) { OnDrag(e); });
  listeners += InputReciever::DragEnd.Subscribe([this](PointerEventData&) { dragging = false; });
}

void CameraRotator::OnDestroy() { listeners.Clear(); }

void CameraRotator::OnDrag(const PointerEventData& e) {
  dragging = true;
  // The car follows the finger: dragging right swings the camera the other way round.
  pendingDegrees -= e.delta.x * speed;
}

float CameraRotator::SteadyInput() const {
  float input = 0;
  if (Input::GetKey(Key::A) || Input::GetButton(GamepadButton::LeftShoulder)) input += 1;
  if (Input::GetKey(Key::D) || Input::GetButton(GamepadButton::RightShoulder)) input -= 1;
  const float left = Input::GetAxis(GamepadAxis::LeftX), right = Input::GetAxis(GamepadAxis::RightX);
  input -= std::abs(left) > std::abs(right) ? left : right;
  return std::clamp(input, -1.0f, 1.0f);
}

void CameraRotator::Update() {
  OrbitCamera* orbit = orbitVirtualCamera.get();
  if (!orbit) return;
  const float dt = Time::deltaTime();
  if (dt <= 0) {
    orbit->horizontalAxis.inputValue = 0;
    return;
  }
  float degrees = 0;
  if (pendingDegrees != 0 || dragging) {
    // The speed of the last few frames of the drag is what a release flings on with; a finger held
    // still before lifting leaves almost nothing.
    degrees = pendingDegrees;
    velocity = std::clamp(0.5f * velocity + 0.5f * degrees / dt, -maxFlingSpeed, maxFlingSpeed);
    pendingDegrees = 0;
  } else if (velocity != 0) {
    velocity *= std::exp2(-dt / inertiaHalfLife);
    if (std::abs(velocity) < 2) velocity = 0;
    degrees = velocity * dt;
  }
  if (const float steady = SteadyInput(); steady != 0) {
    velocity = 0;
    degrees += steady * steadySpeed * dt;
  }
  // The orbit turns by input x its top speed x the frame time: this frame's turn exactly.
  orbit->horizontalAxis.inputValue = degrees / (orbit->horizontalAxis.maxSpeed * dt);
}

}  // namespace td
