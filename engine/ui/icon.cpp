#include "engine/ui/icon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace td {

namespace {
// ---- Shapes in a unit box (y down) with signed distances; negative inside ----

struct Prim {
  enum class Kind { Polygon, Circle, Ring, RoundRect } kind;
  std::vector<glm::vec2> points;  // polygon
  glm::vec2 a{0}, b{0};           // circle/ring centre in a; round rect min a, max b
  float r = 0, w = 0;             // radius; ring width; round rect corner
  float shade = 1;                // brightness painted
  bool cut = false;               // removes what is below instead of painting
  float clipBelowY = 2;           // drawn only where y < clipBelowY (a lock's shackle)
};

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

float Distance(const Prim& s, glm::vec2 p) {
  float d = 0;
  switch (s.kind) {
    case Prim::Kind::Circle: d = glm::length(p - s.a) - s.r; break;
    case Prim::Kind::Ring: d = std::abs(glm::length(p - s.a) - s.r) - s.w * 0.5f; break;
    case Prim::Kind::RoundRect: {
      const glm::vec2 c = (s.a + s.b) * 0.5f, half = (s.b - s.a) * 0.5f - glm::vec2(s.r);
      const glm::vec2 q = glm::abs(p - c) - half;
      d = glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - s.r;
      break;
    }
    case Prim::Kind::Polygon: {
      float best = 1e9f;
      bool inside = false;
      const size_t n = s.points.size();
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = s.points[i], b = s.points[j];
        best = std::min(best, SegmentDistance(p, a, b));
        if (((a.y > p.y) != (b.y > p.y)) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      }
      d = inside ? -best : best;
      break;
    }
  }
  if (p.y > s.clipBelowY) d = std::max(d, p.y - s.clipBelowY);
  return d;
}

Prim Poly(std::vector<glm::vec2> pts, float shade = 1) { return {Prim::Kind::Polygon, std::move(pts), {}, {}, 0, 0, shade}; }
Prim Circle(glm::vec2 c, float r, float shade = 1) { return {Prim::Kind::Circle, {}, c, {}, r, 0, shade}; }
Prim Ring(glm::vec2 c, float r, float w, float shade = 1) { return {Prim::Kind::Ring, {}, c, {}, r, w, shade}; }
Prim Box(glm::vec2 a, glm::vec2 b, float r, float shade = 1) { return {Prim::Kind::RoundRect, {}, a, b, r, 0, shade}; }
Prim Cut(Prim p) {
  p.cut = true;
  return p;
}
// A thick line as a polygon.
Prim Bar(glm::vec2 a, glm::vec2 b, float w, float shade = 1) {
  const glm::vec2 d = glm::normalize(b - a), n{-d.y * w * 0.5f, d.x * w * 0.5f};
  return Poly({a + n, b + n, b - n, a - n}, shade);
}

std::vector<Prim> Shapes(IconKind kind) {
  switch (kind) {
    case IconKind::Cash:
      return {Box({0.06f, 0.24f}, {0.94f, 0.76f}, 0.08f), Box({0.14f, 0.32f}, {0.86f, 0.68f}, 0.05f, 0.72f),
              Circle({0.5f, 0.5f}, 0.14f, 1), Circle({0.5f, 0.5f}, 0.07f, 0.72f)};
    case IconKind::Gem:
      return {Poly({{0.18f, 0.36f}, {0.34f, 0.14f}, {0.66f, 0.14f}, {0.82f, 0.36f}, {0.5f, 0.88f}}, 0.78f),
              Poly({{0.18f, 0.36f}, {0.34f, 0.14f}, {0.66f, 0.14f}, {0.82f, 0.36f}}, 1),
              Poly({{0.36f, 0.36f}, {0.64f, 0.36f}, {0.5f, 0.84f}}, 0.9f)};
    case IconKind::Energy:
      return {Poly({{0.58f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.96f}, {0.82f, 0.40f}, {0.54f, 0.40f},
                    {0.66f, 0.04f}})};
    case IconKind::Star: {
      std::vector<glm::vec2> pts;
      for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 ? 0.2f : 0.46f;
        pts.push_back({0.5f + r * std::cos(a), 0.54f + r * std::sin(a)});
      }
      return {Poly(pts)};
    }
    case IconKind::Lock: {
      Prim shackle = Ring({0.5f, 0.42f}, 0.2f, 0.09f);
      shackle.clipBelowY = 0.46f;
      return {shackle, Bar({0.3f, 0.42f}, {0.3f, 0.5f}, 0.09f), Bar({0.7f, 0.42f}, {0.7f, 0.5f}, 0.09f),
              Box({0.18f, 0.46f}, {0.82f, 0.92f}, 0.08f), Circle({0.5f, 0.64f}, 0.07f, 0.35f),
              Bar({0.5f, 0.66f}, {0.5f, 0.8f}, 0.06f, 0.35f)};
    }
    case IconKind::Gear: {
      std::vector<Prim> g{Circle({0.5f, 0.5f}, 0.3f)};
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.7853982f;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        g.push_back(Bar(glm::vec2(0.5f) + d * 0.22f, glm::vec2(0.5f) + d * 0.45f, 0.14f));
      }
      g.push_back(Cut(Circle({0.5f, 0.5f}, 0.12f)));
      return g;
    }
    case IconKind::Trophy:
      return {Ring({0.5f, 0.3f}, 0.28f, 0.07f, 0.85f), Poly({{0.24f, 0.08f}, {0.76f, 0.08f}, {0.7f, 0.4f}, {0.5f, 0.56f},
                                                          {0.3f, 0.4f}}),
              Bar({0.5f, 0.5f}, {0.5f, 0.76f}, 0.1f), Box({0.28f, 0.76f}, {0.72f, 0.92f}, 0.04f)};
    case IconKind::Flag: {
      std::vector<Prim> f{Bar({0.16f, 0.06f}, {0.16f, 0.96f}, 0.07f)};
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
          const glm::vec2 a{0.2f + x * 0.14f, 0.1f + y * 0.12f};
          f.push_back(Box(a, a + glm::vec2(0.14f, 0.12f), 0.0f, (x + y) % 2 ? 0.25f : 1.0f));
        }
      return f;
    }
    case IconKind::Play: return {Poly({{0.28f, 0.14f}, {0.86f, 0.5f}, {0.28f, 0.86f}})};
    case IconKind::Back:
      return {Poly({{0.1f, 0.5f}, {0.5f, 0.14f}, {0.5f, 0.36f}, {0.9f, 0.36f}, {0.9f, 0.64f}, {0.5f, 0.64f}, {0.5f, 0.86f}})};
    case IconKind::Close: return {Bar({0.2f, 0.2f}, {0.8f, 0.8f}, 0.16f), Bar({0.8f, 0.2f}, {0.2f, 0.8f}, 0.16f)};
    case IconKind::Check: return {Bar({0.14f, 0.52f}, {0.4f, 0.78f}, 0.15f), Bar({0.34f, 0.78f}, {0.88f, 0.22f}, 0.15f)};
    case IconKind::Plus: return {Bar({0.5f, 0.14f}, {0.5f, 0.86f}, 0.18f), Bar({0.14f, 0.5f}, {0.86f, 0.5f}, 0.18f)};
  }
  return {};
}
}  // namespace

std::shared_ptr<const Bitmap> Icon::Rasterize(IconKind kind, int pixels) {
  pixels = std::clamp(pixels, 4, 512);
  static std::map<std::pair<int, int>, std::shared_ptr<const Bitmap>> cache;
  const auto key = std::make_pair(static_cast<int>(kind), pixels);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = bmp->height = pixels;
  bmp->pixels.assign(static_cast<size_t>(pixels) * pixels * 4, 0);
  const std::vector<Prim> prims = Shapes(kind);
  const float px = 1.0f / static_cast<float>(pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      const glm::vec2 p{(static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px};
      float shade = 0, alpha = 0;
      for (const Prim& s : prims) {
        const float cover = std::clamp(0.5f - Distance(s, p) / px, 0.0f, 1.0f);
        if (cover <= 0) continue;
        if (s.cut) {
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
  cache[key] = bmp;
  return bmp;
}

void Icon::Draw(DrawContext& ctx) {
  const float side = std::min(ctx.rect.size.x, ctx.rect.size.y);
  const int pixels = static_cast<int>(std::ceil(side * ctx.pixelScale));
  DrawCommand c;
  c.type = DrawCommand::Type::Image;
  c.bitmap = Rasterize(kind, pixels);
  c.color = ctx.Color(color);
  UIRect box;
  box.size = glm::vec2(side);
  box.min = ctx.rect.center() - box.size * 0.5f;
  ctx.Add(std::move(c), box);
}

}  // namespace td
