#include "game/scenes/scenery/scenery_culler.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace td {
namespace {

float ViewDistance(const Camera& camera) {
  const RenderSettings& rs = RenderSettings::Active();
  if (rs.fog && rs.fogMode == FogMode::Linear) return std::min(camera.farClipPlane, rs.fogEndDistance);
  return camera.farClipPlane;
}

}  // namespace

bool SceneryCuller::CanSee(const Camera& camera, float aspect, const Bounds& b) {
  const glm::vec3 eye = camera.transform().position();
  const float reach = ViewDistance(camera);
  if (glm::distance(eye, glm::clamp(eye, b.min, b.max)) > reach) return false;
  // The view volume, ending where the fog hides everything.
  const glm::mat4 viewProj =
      glm::perspective(glm::radians(camera.VerticalFieldOfView(aspect)), aspect, camera.nearClipPlane, std::max(reach, camera.nearClipPlane * 2)) *
      camera.ViewMatrix();
  // Apart when every corner of the box lies beyond one side of the view volume...
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
    const glm::vec4 c = viewProj * glm::vec4(corner, 1.0f);
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  if (std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; })) return false;
  // ...or every corner of the view volume beyond one side of the box (a wide box beside a narrow view
  // passes the first test).
  const glm::mat4 toWorld = glm::inverse(viewProj);
  int below[3] = {0, 0, 0}, above[3] = {0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 c = toWorld * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    const glm::vec3 p = glm::vec3(c) / c.w;
    for (int axis = 0; axis < 3; ++axis) {
      below[axis] += p[axis] < b.min[axis];
      above[axis] += p[axis] > b.max[axis];
    }
  }
  for (int axis = 0; axis < 3; ++axis)
    if (below[axis] == 8 || above[axis] == 8) return false;
  return true;
}

void SceneryCuller::LateUpdate() {
  const Renderer* renderer = Renderer::Get();
  // Nothing draws without a GPU (headless): whether a stretch is shown changes nothing there.
  if (!renderer || !renderer->hasGpu()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  glm::vec2 picture = glm::vec2(renderer->screenSize());
  if (camera->targetTexture) picture = {camera->targetTexture->width, camera->targetTexture->height};
  Cull(*camera, picture.y > 0 ? picture.x / picture.y : 16.0f / 9.0f);
}

void SceneryCuller::Cull(const Camera& camera, float aspect) {
  for (const Stretch& s : stretches) {
    GameObject* g = s.object.get();
    if (!g) continue;
    const bool visible = CanSee(camera, aspect, s.bounds);
    if (g->activeSelf() != visible) g->SetActive(visible);
  }
}

}  // namespace td
