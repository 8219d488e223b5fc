/*
 * Fills in draw commands from a node's draw state, and makes colours from hex text or with a new
 * alpha.
 */
#include "engine/ui/graphic.h"

#include <cstdlib>
#include <cstring>

namespace td {

// Local y runs down from the box's top edge: for a box at (10, 20) of size (100, 40), local (0, 0)
// lands on (10, 60) and (0, 40) on (10, 20), before toScreen.
glm::mat3 DrawContext::BoxTransform(const UIRect& box) const {
  return toScreen * ui::Translate({box.min.x, box.max().y}) * ui::Scale({1, -1});
}

glm::vec4 DrawContext::Color(glm::vec4 c) const {
  c *= tint;
  c.a *= alpha;
  return c;
}

DrawCommand& DrawContext::Add(DrawCommand command, const UIRect& box) {
  command.transform = BoxTransform(box);
  command.size = box.size;
  if (clip) {
    command.clip = true;
    command.clipRect = clipRect;
  }
  list->commands.push_back(std::move(command));
  return list->commands.back();
}

glm::vec4 HexColor(const char* hex) {
  if (*hex == '#') ++hex;
  const size_t n = std::strlen(hex);
  const unsigned long v = std::strtoul(hex, nullptr, 16);
  // Eight digits carry alpha last, so CC gives 204 / 255 = 0.8; any other length is read as opaque
  // RGB.
  if (n == 8)
    return {((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1.0f};
}

glm::vec4 WithAlpha(glm::vec4 c, float a) {
  c.a = a;
  return c;
}

}  // namespace td
