/*
 * Draws icons from simple shapes laid out in a unit square, y down. Rasterize asks Distance how
 * far a pixel's centre lies from a shape's edge, negative inside, turns that into coverage and
 * lays the shapes over one another in list order. Bitmaps are cached by pixel size, so shapes
 * changed afterwards do not show at sizes already made.
 */
#include "engine/ui/icon.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace icon_shapes {
IconPrim Poly(std::vector<glm::vec2> pts, float shade) { return {IconPrim::Kind::Polygon, std::move(pts), {}, {}, 0, 0, shade}; }
IconPrim Circle(glm::vec2 c, float r, float shade) { return {IconPrim::Kind::Circle, {}, c, {}, r, 0, shade}; }
IconPrim Ring(glm::vec2 c, float r, float w, float shade) { return {IconPrim::Kind::Ring, {}, c, {}, r, w, shade}; }
IconPrim Box(glm::vec2 a, glm::vec2 b, float r, float shade) { return {IconPrim::Kind::RoundRect, {}, a, b, r, 0, shade}; }
IconPrim Cut(IconPrim p) {
  p.cut = true;
  return p;
}
// From (0.2, 0.5) to (0.8, 0.5) with w 0.1, n is (0, 0.05) and the corners lie at y 0.55 and 0.45.
// The ends must differ, or there is no direction to normalise.
IconPrim Bar(glm::vec2 a, glm::vec2 b, float w, float shade) {
  const glm::vec2 d = glm::normalize(b - a), n{-d.y * w * 0.5f, d.x * w * 0.5f};
  return Poly({a + n, b + n, b - n, a - n}, shade);
}

}  // namespace icon_shapes

namespace {
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

float Distance(const IconPrim& s, glm::vec2 p) {
  float d = 0;
  switch (s.kind) {
    case IconPrim::Kind::Circle: d = glm::length(p - s.a) - s.r; break;
    case IconPrim::Kind::Ring: d = std::abs(glm::length(p - s.a) - s.r) - s.w * 0.5f; break;
    case IconPrim::Kind::RoundRect: {
      // The inner box is shrunk by the radius, which comes off again at the end. For (0, 0) to (1,
      // 1) with r 0.2, half is 0.3; at p (1, 0.5) q is (0.2, -0.3) and d = 0.2 - 0.2 = 0, on the
      // edge.
      const glm::vec2 c = (s.a + s.b) * 0.5f, half = (s.b - s.a) * 0.5f - glm::vec2(s.r);
      const glm::vec2 q = glm::abs(p - c) - half;
      d = glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - s.r;
      break;
    }
    case IconPrim::Kind::Polygon: {
      float best = 1e9f;
      bool inside = false;
      const size_t n = s.points.size();
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = s.points[i], b = s.points[j];
        best = std::min(best, SegmentDistance(p, a, b));
        // Each edge crossed to the right of p flips inside. Testing both ends against p.y skips
        // level edges, so the division never meets zero.
        if (((a.y > p.y) != (b.y > p.y)) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      }
      d = inside ? -best : best;
      break;
    }
  }
  if (p.y > s.clipBelowY) d = std::max(d, p.y - s.clipBelowY);
  return d;
}

}  // namespace

std::shared_ptr<const Bitmap> VectorIcon::Rasterize(int pixels) const {
  pixels = std::clamp(pixels, 4, 512);
  if (auto it = cache.find(pixels); it != cache.end()) return it->second;
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = bmp->height = pixels;
  bmp->pixels.assign(static_cast<size_t>(pixels) * pixels * 4, 0);
  const float px = 1.0f / static_cast<float>(pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      const glm::vec2 p{(static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px};
      float shade = 0, alpha = 0;
      for (const IconPrim& s : prims) {
        // An edge through the pixel's centre gives half coverage; half a pixel further in gives 1,
        // half a pixel out gives 0.
        const float cover = std::clamp(0.5f - Distance(s, p) / px, 0.0f, 1.0f);
        if (cover <= 0) continue;
        if (s.cut) {
          // Thins only what earlier shapes laid down, so a cut's place in the list matters.
          alpha *= 1 - cover;
          continue;
        }
        // "Over" compositing of a grey of brightness `shade`.
        const float a = cover + alpha * (1 - cover);
        shade = a > 0 ? (s.shade * cover + shade * alpha * (1 - cover)) / a : 0;
        alpha = a;
      }
      uint8_t* o = &bmp->pixels[(static_cast<size_t>(y) * pixels + x) * 4];
      o[0] = o[1] = o[2] = static_cast<uint8_t>(std::lround(shade * 255));
      o[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  bmp->version = 1;
  cache[pixels] = bmp;
  return bmp;
}

void Icon::Draw(DrawContext& ctx) {
  if (!icon) return;
  const float side = std::min(ctx.rect.size.x, ctx.rect.size.y);
  // Rounded up, so a side of 33.3 at scale 1 asks for 34 pixels; Rasterize clamps the request to
  // between 4 and 512.
  const int pixels = static_cast<int>(std::ceil(side * ctx.pixelScale));
  DrawCommand c;
  c.type = DrawCommand::Type::Image;
  c.bitmap = icon->Rasterize(pixels);
  c.color = ctx.Color(color);
  UIRect box;
  box.size = glm::vec2(side);
  box.min = ctx.rect.center() - box.size * 0.5f;
  ctx.Add(std::move(c), box);
}

}  // namespace td
