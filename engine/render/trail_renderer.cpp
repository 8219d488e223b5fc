/*
 * Each LateUpdate drops expired points from the front, moves the head to the object and, after
 * enough movement, lays a point at the back. With `emitting` off the first two go on, so the old
 * ribbon still fades.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"

namespace td {

void TrailRenderer::Clear() {
  points.clear();
  hasLaid = false;
}

void TrailRenderer::OnEnable() {
  Clear();
  LiveList<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() { LiveList<TrailRenderer>::Remove(this); }

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  while (!points.empty() && now - points.front().birth > time) points.pop_front();
  head = {glm::vec3(RenderMatrixOf(*gameObject())[3]), now};
  if (!emitting) return;
  // hasLaid lets the first point after Clear() land at once, whatever lastLaid still holds.
  if (!hasLaid || glm::distance(lastLaid, head.position) >= minVertexDistance) {
    points.push_back(head);
    lastLaid = head.position;
    hasLaid = true;
  }
}

}  // namespace td
