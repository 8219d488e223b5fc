/*
 * Every frame the enabled virtual cameras are updated and the one with the highest priority is
 * chosen; its state, possibly mixed with a saved starting view, is written to this object's
 * transform and Camera. A change of choice either saves the current view and starts a blend or
 * cuts.
 */
#include "engine/render/camera_brain.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/live_list.h"

namespace td {
namespace {

CameraState Mix(const CameraState& a, const CameraState& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
          glm::mix(a.fieldOfView, b.fieldOfView, t), glm::mix(a.nearClipPlane, b.nearClipPlane, t),
          glm::mix(a.farClipPlane, b.farClipPlane, t)};
}

}  // namespace

void CameraBrain::LateUpdate() {
  const float dt = Time::deltaTime();
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : LiveList<VirtualCamera>::All()) {
    if (!v->isActiveAndEnabled()) continue;
    v->UpdateCamera(dt);
    // Equal priorities go to the camera with the higher activation order.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
      best = v;
  }
  if (!best) return;
  if (best != active.get()) {
    // With no live camera before, there is no view to blend from, so the first one cuts in.
    if (active && blendTime > 0) {
      // Blend from where the view is now (mid-blend included) to the new camera.
      Transform& me = transform();
      const Camera* cam = GetComponent<Camera>();
      from = {me.position(), me.rotation(), cam ? cam->fieldOfView : best->fieldOfView,
              cam ? cam->nearClipPlane : best->nearClipPlane, cam ? cam->farClipPlane : best->farClipPlane};
      blending = true;
      blendElapsed = 0;
    } else {
      blending = false;
    }
    active = best;
  }
  CameraState state = best->State();
  if (blending) {
    blendElapsed += dt;
    const float t = std::clamp(blendElapsed / blendTime, 0.0f, 1.0f);
    // Smoothstep starts and ends the blend without a jolt: t = 0.25 gives 0.0625 * 2.5, about
    // 0.16. The target state is read anew each frame, so the blend follows a camera that keeps
    // moving.
    state = Mix(from, state, t * t * (3 - 2 * t));
    if (t >= 1) blending = false;
  }
  transform().SetPosition(state.position);
  transform().SetRotation(state.rotation);
  if (Camera* cam = GetComponent<Camera>()) {
    cam->fieldOfView = state.fieldOfView;
    cam->nearClipPlane = state.nearClipPlane;
    cam->farClipPlane = state.farClipPlane;
  }
}

}  // namespace td
