// The small renderer-facing components: they only join and leave the renderer's live lists.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/core/time.h"

namespace td {

// ---- Camera ----

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }

// An untagged camera is only remembered as a fallback, since a tagged one may come later in the
// list.
Camera* Camera::main() {
  Camera* any = nullptr;
  for (Camera* c : LiveList<Camera>::All()) {
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!any) any = c;
  }
  return any;
}

glm::mat4 Camera::CameraToWorld() const {
  // Uses the interpolated pose, so the view moves in step with the objects drawn through
  // RenderMatrixOf.
  glm::mat4 m = RenderMatrixOf(*gameObject());
  // Cameras ignore scale: normalise the axes.
  for (int i = 0; i < 3; ++i) m[i] = glm::vec4(glm::normalize(glm::vec3(m[i])), 0.0f);
  return m;
}

glm::mat4 Camera::ViewMatrix() const {
  // The engine's camera looks down +z with x to the right (a left-handed frame); GL's eye space looks
  // down -z, so mirror z. The mirror turns front faces clockwise (see the scene pass).
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(CameraToWorld());
}

// The half width of the view is proportional to tan(fov / 2) * aspect; scaling the tangent by
// minAspect / aspect keeps it constant. With 60 degrees and a minimum of 16:9, a 4:3 viewport gets
// 0.577 * 1.333 = 0.770, about 75.2 degrees.
float Camera::VerticalFieldOfView(float aspect) const {
  if (minAspect <= 0 || aspect <= 0 || aspect >= minAspect) return fieldOfView;
  const float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * minAspect / aspect;
  return glm::degrees(2 * std::atan(halfTan));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), aspect, nearClipPlane, farClipPlane);
}

// ---- Light ----

void Light::OnEnable() { LiveList<Light>::Add(this); }
void Light::OnDisable() { LiveList<Light>::Remove(this); }

// ---- MeshRenderer ----

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(this); }

MaterialPtr MeshRenderer::material() {
  if (sharedMaterials.empty()) return nullptr;
  // Copies the first material on first use, so changes to it don't reach other renderers sharing
  // the original. Later calls return the same copy until another material is put in the slot,
  // which is then copied in turn.
  if (!ownCopy || sharedMaterials[0] != ownCopy) {
    ownCopy = std::make_shared<Material>(*sharedMaterials[0]);
    sharedMaterials[0] = ownCopy;
  }
  return ownCopy;
}

// ---- InterpolatedTransform ----

void InterpolatedTransform::OnEnable() {
  LiveList<InterpolatedTransform>::Add(this);
  // Starts with both poses equal, so nothing is blended from a pose recorded before the component
  // was disabled.
  Teleport();
}
void InterpolatedTransform::OnDisable() { LiveList<InterpolatedTransform>::Remove(this); }

InterpolatedTransform::Pose InterpolatedTransform::Current() const {
  return {transform().position(), transform().rotation()};
}

// The comparison is exact on purpose: any difference from the last recorded pose means the object
// was moved outside RecordStep.
bool InterpolatedTransform::Moved() const {
  const Pose now = Current();
  return glm::any(glm::notEqual(now.position, current.position)) || now.rotation != current.rotation;
}

// Must run after the step has moved the object, or the step's motion would look like an outside
// move to Moved().
void InterpolatedTransform::RecordStep() {
  previous = current;
  current = Current();
}

// Drops the history after an outside move, so the next recorded step doesn't blend across the
// jump.
void InterpolatedTransform::SyncIfMoved() {
  if (Moved()) Teleport();
}

void InterpolatedTransform::Teleport() { previous = current = Current(); }

glm::mat4 InterpolatedTransform::RenderMatrix() const {
  glm::mat4 m = transform().localToWorldMatrix();
  // An object moved since the last record is drawn where it stands, not pulled back between old
  // poses.
  if (Moved()) return m;
  const float t = Time::fixedStepFraction();
  // Blends between the last two recorded poses: from x = 2 to x = 4, a fraction of 0.25 draws the
  // object at 2.5.
  const glm::vec3 p = glm::mix(previous.position, current.position, t);
  const glm::quat r = glm::slerp(previous.rotation, current.rotation, t);
  // Keep the object's own scale (and its parent's) as it stands now.
  const glm::mat4 scale = glm::inverse(glm::mat4_cast(current.rotation)) *
                          glm::translate(glm::mat4(1.0f), -current.position) * m;
  // Undoing the current translation and rotation left only the scale part, which is now placed at
  // the blended pose.
  return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(r) * scale;
}

// The world-space change that takes the object from its actual pose to its drawn one. Applied to a
// descendant's world matrix, it carries the descendant along with the parent.
glm::mat4 InterpolatedTransform::Correction() const {
  return RenderMatrix() * glm::inverse(transform().localToWorldMatrix());
}

glm::mat4 RenderMatrixOf(const GameObject& object) {
  const glm::mat4 world = object.transform.localToWorldMatrix();
  // Skips the search up the hierarchy for each object when nothing is interpolated.
  if (LiveList<InterpolatedTransform>::All().empty()) return world;
  if (auto* interp = object.GetComponentInParent<InterpolatedTransform>())
    if (interp->isActiveAndEnabled()) return interp->Correction() * world;
  return world;
}

}  // namespace td
