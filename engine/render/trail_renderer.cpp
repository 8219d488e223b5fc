#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"

namespace td {

void TrailRenderer::OnEnable() {
  points.clear();
  LiveList<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() { LiveList<TrailRenderer>::Remove(this); }

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  while (!points.empty() && now - points.front().birth > time) points.pop_front();
  if (!emitting) return;
  const glm::vec3 head(RenderMatrixOf(*gameObject())[3]);
  // The newest point rides with the object until it is far enough from the one before it.
  if (points.size() >= 2 && glm::distance(points[points.size() - 2].position, head) < minVertexDistance) {
    points.back() = {head, now};
    return;
  }
  points.push_back({head, now});
}

}  // namespace td
