#pragma once
// Draws a DrawList over the window with the signed-distance shader (and labels' glyphs straight from
// the atlas): consecutive commands that share shader variant, texture, blending and clip go out in
// one draw call, so a run of labels is one draw. Internal to the renderer.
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
  // Append the quad of a command's local rectangle lo..hi and count the pixels it covers inside `view`.
  void AddRect(const DrawCommand& c, glm::vec2 lo, glm::vec2 hi, glm::vec2 toPixels, glm::vec4 view, RenderStats& stats);
  void AddGlyphs(const DrawCommand& c, glm::vec2 toPixels, glm::vec4 view, RenderStats& stats);
  GpuResources& gpu;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::vector<V> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace td
