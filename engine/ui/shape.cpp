/*
 * Turns the shape's settings into draw commands: an optional blurred shadow first, then the shape
 * itself, both from one base that holds the common geometry. Raycast() tests the same box for
 * hits.
 */
#include "engine/ui/shape.h"

namespace td {

void Shape::Draw(DrawContext& ctx) {
  DrawCommand base;
  base.type = kind == Kind::Rect ? DrawCommand::Type::Rect
              : kind == Kind::Circle ? DrawCommand::Type::Circle
                                     : DrawCommand::Type::Arc;
  base.cornerRadius = cornerRadius;
  base.thickness = thickness;
  base.startAngle = startAngle;
  base.endAngle = endAngle;

  if (shadow && shadowColor.a > 0) {
    DrawCommand s = base;
    UIRect box = ctx.rect;
    // The shadow box grows by half the blur on each side: a blur of 28 moves min by -14 and adds
    // 28 to the size.
    box.min += shadowOffset - glm::vec2(shadowBlur * 0.5f);
    box.size += glm::vec2(shadowBlur);
    s.cornerRadius = cornerRadius + shadowBlur * 0.5f;
    s.softness = shadowBlur;
    s.color = ctx.Color(shadowColor);
    ctx.Add(std::move(s), box);
  }

  DrawCommand c = base;
  c.color = ctx.Color(color);
  c.gradient = gradient;
  c.colorBottom = ctx.Color(colorBottom);
  c.borderColor = ctx.Color(borderColor);
  c.borderWidth = borderWidth;
  c.softness = softness;
  c.additive = additive;
  ctx.Add(std::move(c), ctx.rect);
}

bool Shape::Raycast(glm::vec2 local, const UIRect& rect) const {
  if (!rect.Contains(local)) return false;
  if (kind == Kind::Rect) return true;
  // Ellipse test: circles and arcs only take hits inside their round outline.
  const glm::vec2 d = (local - rect.center()) / (rect.size * 0.5f);
  return glm::dot(d, d) <= 1.0f;
}

}  // namespace td
