#pragma once
// Panels, circles, rings and arcs drawn with the renderer's signed-distance shader: the material of
// the game's glassy panels (gradient, border, soft drop shadow) and of gauges such as a tachometer's
// green zone (an arc).
#include "engine/ui/graphic.h"

namespace td {

class Shape : public Graphic {
 public:
  enum class Kind { Rect, Circle, Arc };
  Kind kind = Kind::Rect;
  float cornerRadius = 0;  // Rect
  float thickness = 0;     // Circle: 0 filled, > 0 a ring; Arc: ring width
  float startAngle = 0;    // Arc, degrees, 0 = right, counter-clockwise
  float endAngle = 360;
  bool gradient = false;   // vertical, from `color` at the top to `colorBottom`
  glm::vec4 colorBottom{1.0f};
  glm::vec4 borderColor{0.0f};
  float borderWidth = 0;
  float softness = 1;      // edge blur; large values make glows
  bool additive = false;

  bool shadow = false;
  glm::vec4 shadowColor{0, 0, 0, 0.45f};
  glm::vec2 shadowOffset{0, -10};  // canvas units (y up)
  float shadowBlur = 28;

  void Draw(DrawContext& ctx) override;
  bool Raycast(glm::vec2 local, const UIRect& rect) const override;
};

}  // namespace td
