#pragma once
// A picture on a UI node: a sprite (a bitmap, or a part of one) tinted by `color`, optionally filled
// only in part (gauges, timers). Without a sprite it is a plain rectangle of its colour.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace td {

struct Sprite {
  std::shared_ptr<const Bitmap> bitmap;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 (v down)
  std::string name;

  explicit operator bool() const { return static_cast<bool>(bitmap); }
  bool operator==(const Sprite& o) const { return bitmap == o.bitmap && uv == o.uv; }
  // Pixel size of the sprite's part of the bitmap.
  glm::vec2 pixelSize() const;
};

class Image : public Graphic {
 public:
  using FillMethod = DrawCommand::Fill;
  Sprite sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;       // 0..1
  bool preserveAspect = false;
  float cornerRadius = 0;

  void Draw(DrawContext& ctx) override;
  // The box the picture covers inside `rect` (smaller than it when the aspect is kept).
  UIRect PictureBox(const UIRect& rect) const;
};

}  // namespace td
