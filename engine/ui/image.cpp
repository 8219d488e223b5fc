/*
 * Turns a sprite or a plain colour into at most one draw command, with Draw choosing the path and
 * PictureBox fitting the picture.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace td {

glm::vec2 Sprite::pixelSize() const {
  if (!bitmap) return {0, 0};
  return {bitmap->width * (uv.z - uv.x), bitmap->height * (uv.w - uv.y)};
}

UIRect Image::PictureBox(const UIRect& rect) const {
  if (!preserveAspect || !sprite) return rect;
  const glm::vec2 px = sprite.pixelSize();
  if (px.x <= 0 || px.y <= 0) return rect;
  // The smaller ratio lets both sides fit: a 200x100 picture in a 100x100 box gets 0.5 and covers
  // 100x50, centred.
  const float k = std::min(rect.size.x / px.x, rect.size.y / px.y);
  UIRect box;
  box.size = px * k;
  box.min = rect.center() - box.size * 0.5f;
  return box;
}

void Image::Draw(DrawContext& ctx) {
  DrawCommand c;
  c.color = ctx.Color(color);
  c.cornerRadius = cornerRadius;
  c.fillMethod = fillMethod;
  c.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (sprite) {
    c.type = DrawCommand::Type::Image;
    c.bitmap = sprite.bitmap;
    c.uv = sprite.uv;
    ctx.Add(std::move(c), PictureBox(ctx.rect));
    return;
  }
  // A plain rectangle fills by shrinking (a bar's fill); the shader only cuts pictures.
  c.type = DrawCommand::Type::Rect;
  c.fillMethod = FillMethod::None;
  UIRect box = ctx.rect;
  if (fillMethod == FillMethod::Horizontal) box.size.x *= c.fillAmount;
  if (fillMethod == FillMethod::Vertical) box.size.y *= c.fillAmount;
  // A fill of 0 leaves a side of zero length, so no command is added.
  if (box.size.x > 0 && box.size.y > 0) ctx.Add(std::move(c), box);
}

}  // namespace td
