#pragma once
// Draws a DrawList over the window with the signed-distance shader: consecutive commands that share
// texture, blending and clip go out in one draw call. Internal to the renderer.
#include <array>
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
  // Appends a command's quad and counts the pixels it covers inside `view`.
  void AddQuad(const DrawCommand& c, const std::array<glm::vec2, 4>& quad, const glm::vec2 (&local)[4], glm::vec2 toPixels,
               glm::vec4 view, RenderStats& stats);
  GpuResources& gpu;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::vector<V> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace td
