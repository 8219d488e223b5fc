#pragma once
// What a visible UI component draws with, and the base of everything drawn (shapes, images, labels).
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace td {

// The state of one node during the draw pass.
struct DrawContext {
  DrawList* list = nullptr;
  glm::mat3 toScreen{1.0f};  // node frame (canvas units, y up) -> window pixels
  UIRect rect;               // the node's box in its own frame
  float alpha = 1;           // canvas groups and view transitions above
  glm::vec4 tint{1.0f};      // pressed or disabled look of the node's button
  float pixelScale = 1;      // window pixels per canvas unit (text is rasterised at this scale)
  bool clip = false;
  glm::vec4 clipRect{0.0f};

  // Maps a command's local box (0..size, y down) placed at `box` (node frame) to window pixels.
  glm::mat3 BoxTransform(const UIRect& box) const;
  glm::vec4 Color(glm::vec4 c) const;
  // Adds a command covering `box`, with the clip applied.
  DrawCommand& Add(DrawCommand command, const UIRect& box);
};

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  // Whether the pointer can hit this graphic (and so what lies under it stays untouched).
  bool raycastTarget = true;

  virtual void Draw(DrawContext& ctx) = 0;
  // `local` is in the node's frame.
  virtual bool Raycast(glm::vec2 local, const UIRect& rect) const { return rect.Contains(local); }
};

// Colour helpers: "#1E88E5" or "#1E88E5CC".
glm::vec4 HexColor(const char* hex);
glm::vec4 WithAlpha(glm::vec4 c, float a);

}  // namespace td
