#pragma once
// Draws a DrawList over the window with the signed-distance shader: consecutive commands that share
// texture, blending and clip go out in one draw call. Internal to the renderer.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/renderer.h"

namespace td {

class OverlayPass {
 public:
  explicit OverlayPass(GpuResources& gpu);
  ~OverlayPass();
  void Draw(const DrawList& list, glm::ivec2 viewport, RenderStats& stats);

 private:
  struct V {
    glm::vec4 posLocal, sizeRadius, color, colorBottom, borderColor, shape, arc, uvRect;
  };
  GpuResources& gpu;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::vector<V> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace td
