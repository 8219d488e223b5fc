/*
 * Draws the pictures pixel by pixel: the distance helpers describe shapes as functions, a Painter
 * blends them onto a transparent float canvas, and ToSprite turns the result into an 8-bit bitmap.
 * Each Paint or Erase acts on what is already there, so the order of calls is the order of layers.
 * The public functions go through Cached, which paints a picture on its first request and hands
 * back the stored sprite afterwards. A cache key therefore has to tell apart the arguments that
 * change the pixels.
 */
#include "game/race/hud/hud_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_renderer.h"

namespace td::hud_art {

namespace {

// ---- A small painter: shapes as signed distances (pixels, y down), blended in straight alpha ----

// A signed distance with the box (x0, y0, x1, y1) outside of which it is surely positive, so
// painting visits only the pixels a shape can cover.
struct Distance {
  std::function<float(glm::vec2)> f;
  // The default box covers any canvas, so a bare lambda can serve as a shape and Paint simply
  // clips it to the canvas. 1e9 still fits the int that Paint casts it to.
  glm::vec4 box{-1e9f, -1e9f, 1e9f, 1e9f};
  Distance() = default;
  template <class F>
  Distance(F fn, glm::vec4 bounds = glm::vec4(-1e9f, -1e9f, 1e9f, 1e9f)) : f(std::move(fn)), box(bounds) {}
  float operator()(glm::vec2 p) const { return f(p); }
};
using Colour = std::function<glm::vec4(glm::vec2)>;

// The 2 pixel margin keeps the soft edge, which reaches half a pixel past the outline, inside the
// box. A circle of radius 44 at 48 gets a box from 2 to 94.
glm::vec4 Around(glm::vec2 centre, glm::vec2 half) { return {centre - half - 2.0f, centre + half + 2.0f}; }

class Painter {
 public:
  Painter(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * h, glm::vec4(0.0f)) {}

  // Covers the pixels where `d` is below 0, antialiased over one pixel; `erase` cuts instead.
  void Paint(const Distance& d, const Colour& colour, bool erase = false) {
    const int x0 = std::max(0, static_cast<int>(std::floor(d.box.x))), y0 = std::max(0, static_cast<int>(std::floor(d.box.y)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(d.box.z))), y1 = std::min(height, static_cast<int>(std::ceil(d.box.w)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        // The distance is taken at the pixel's centre: 0.5 or more inside gives full cover, on the
        // outline 0.5, and 0.2 outside still 0.3.
        const float cover = std::clamp(0.5f - d(p), 0.0f, 1.0f);
        if (cover <= 0) continue;
        glm::vec4& dst = px[static_cast<size_t>(y) * width + x];
        if (erase) {
          // Erasing scales only the alpha and leaves the colour in place; the colour function is
          // not asked.
          dst.a *= 1 - cover;
          continue;
        }
        const glm::vec4 src = colour(p);
        const float a = src.a * cover;
        // Source-over blending in straight alpha, hence the division by the resulting alpha.
        // Opaque white at half cover on an empty pixel gives alpha 0.5 and a colour of still pure
        // white, so edges don't darken towards the canvas's initial black.
        const float outA = a + dst.a * (1 - a);
        // Transparent paint on an empty pixel would otherwise divide by zero.
        if (outA <= 0) continue;
        const glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA;
        dst = glm::vec4(rgb, outA);
      }
  }
  void Paint(const Distance& d, glm::vec4 colour) {
    Paint(d, [colour](glm::vec2) { return colour; });
  }
  void Erase(const Distance& d) {
    Paint(d, [](glm::vec2) { return glm::vec4(0.0f); }, true);
  }

  // White glyphs tinted by `colour`, centred on `centre`.
  void Text(const std::string& text, int pixelSize, glm::vec2 centre, glm::vec4 colour) {
    TextRenderer& tr = TextRenderer::Get();
    // Without a text renderer, or when rasterising yields nothing, the canvas stays as it was and
    // the picture comes out without its words.
    if (!tr.available()) return;
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = true;
    const TextLayout layout = tr.Layout(text, style);
    const auto glyphs = tr.Rasterize(layout, style);
    if (!glyphs) return;
    // Centres the rasterised bitmap and rounds to whole pixels, so glyph pixels map one to one
    // onto the canvas without resampling. Those that land outside it are skipped below.
    const int x0 = static_cast<int>(std::lround(centre.x - glyphs->width * 0.5f));
    const int y0 = static_cast<int>(std::lround(centre.y - glyphs->height * 0.5f));
    for (int y = 0; y < glyphs->height; ++y)
      for (int x = 0; x < glyphs->width; ++x) {
        const int tx = x0 + x, ty = y0 + y;
        if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
        // Only the glyph's alpha is used, as coverage; the colour comes from the argument.
        const float cover = glyphs->At(x, y).a / 255.0f;
        if (cover <= 0) continue;
        glm::vec4& dst = px[static_cast<size_t>(ty) * width + tx];
        const float a = colour.a * cover;
        const float outA = a + dst.a * (1 - a);
        dst = glm::vec4((glm::vec3(colour) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA, outA);
      }
  }

  Sprite ToSprite(const std::string& name) const {
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = width;
    bmp->height = height;
    bmp->pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); ++i) {
      // Clamped first so that the cast to a byte can't wrap. The alpha stays straight, not
      // multiplied into the colour; 0.5 becomes 128.
      const glm::vec4 c = glm::clamp(px[i], 0.0f, 1.0f);
      for (int k = 0; k < 4; ++k) bmp->pixels[i * 4 + k] = static_cast<uint8_t>(std::lround(c[k] * 255));
    }
    Sprite s;
    s.bitmap = bmp;
    s.name = name;
    return s;
  }

  const int width, height;

 private:
  std::vector<glm::vec4> px;
};

// ---- Distances ----

Distance Circle(glm::vec2 c, float r) {
  return {[=](glm::vec2 p) { return glm::length(p - c) - r; }, Around(c, glm::vec2(r))};
}
Distance RoundRect(glm::vec2 c, glm::vec2 half, float radius) {
  return {[=](glm::vec2 p) {
    // Folds the point into one quadrant and measures from the box shrunk by the radius. The first
    // term below covers points beyond a corner's centre, the second those inside. With half size
    // (12, 16) and radius 3, the middle of the right side gives q = (3, -13) and a distance of 3 +
    // 0 - 3 = 0. The radius should not exceed the smaller half size.
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  }, Around(c, half)};
}
Distance Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
  return {[=](glm::vec2 p) {
            const glm::vec2 pa = p - a, ba = b - a;
            // The nearest point along the segment, as a share from 0 at a to 1 at b. Clamping it
            // gives the stroke round ends. The two ends must differ, or this divides by zero.
            const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
            return glm::length(pa - ba * h) - halfWidth;
          },
          glm::vec4(glm::min(a, b) - halfWidth - 2.0f, glm::max(a, b) + halfWidth + 2.0f)};
}
// A convex polygon, corners in order.
Distance Polygon(std::vector<glm::vec2> pts) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec2& q : pts) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  // The corners are captured by copy because the function outlives the parameter.
  return {[pts](glm::vec2 p) {
    float d = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
      const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      const glm::vec2 e = glm::normalize(b - a);
      // This normal points outward only when the corners run clockwise on screen: the speaker
      // cone's edge from (62, 24) down to (62, 104) gets (1, 0), to the right. A point lies inside
      // when it is behind all the edge lines, so the largest of the distances decides, and that
      // holds only for convex shapes.
      const glm::vec2 n(e.y, -e.x);
      d = std::max(d, glm::dot(p - a, n));
    }
    return d;
  }, glm::vec4(lo - 2.0f, hi + 2.0f)};
}
// An arc of a ring: centre, radius, half width, from `a0` to `a1` degrees (0 right, counter-clockwise
// on screen), with round caps.
Distance Arc(glm::vec2 c, float r, float halfWidth, float a0, float a1) {
  return {[=](glm::vec2 p) {
    const glm::vec2 v = p - c;
    // y is negated because it grows downward here while the angles count counter-clockwise.
    float ang = glm::degrees(std::atan2(-v.y, v.x));
    auto inside = [&](float a) {
      // Wraps the angle into 0 to 360 measured from a0, so an arc may cross zero. For -50 to 50, a
      // point straight right gives t = 50, within the span of 100, and one straight left gives
      // 230, outside it. A span of 360 takes in any angle, so a full ring never reaches the caps.
      float t = a - a0;
      while (t < 0) t += 360;
      while (t >= 360) t -= 360;
      return t <= a1 - a0;
    };
    if (inside(ang)) return std::abs(glm::length(v) - r) - halfWidth;
    auto cap = [&](float a) {
      const glm::vec2 e = c + r * glm::vec2(std::cos(glm::radians(a)), -std::sin(glm::radians(a)));
      return glm::length(p - e) - halfWidth;
    };
    return std::min(cap(a0), cap(a1));
  }, Around(c, glm::vec2(r + halfWidth))};
}
Distance Union(Distance a, Distance b) {
  // Taking the smaller distance merges both into one silhouette, so a gradient runs across it and
  // the overlap is blended once. The box has to span both shapes.
  return {[=](glm::vec2 p) { return std::min(a(p), b(p)); },
          glm::vec4(glm::min(glm::vec2(a.box), glm::vec2(b.box)), glm::max(glm::vec2(a.box.z, a.box.w), glm::vec2(b.box.z, b.box.w)))};
}

Colour Vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
  // Above y0 and below y1 the end colours simply continue. The two heights must differ.
  return [=](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

const glm::vec4 kWhite{1, 1, 1, 1};

Sprite Cached(const std::string& key, const std::function<Sprite()>& make) {
  static std::map<std::string, Sprite> cache;
  auto it = cache.find(key);
  // The painting runs only on a miss. Nothing but the key is compared, so two pictures under one
  // key would both show whichever was painted first.
  if (it == cache.end()) it = cache.emplace(key, make()).first;
  return it->second;
}

// ---- Icons (128 x 128, white) ----

void Speaker(Painter& p) {
  p.Paint(RoundRect({30, 64}, {12, 16}, 3), kWhite);
  // The cone starts at x 34, inside the box that ends at 42, and has the box's height there, so
  // the two join without a seam.
  p.Paint(Polygon({{34, 48}, {62, 24}, {62, 104}, {34, 80}}), kWhite);
}

void CircularArrow(Painter& p, glm::vec2 c, float r, float w) {
  // The arc leaves an 80 degree gap on the right, from -40 to 40, and the head points into it.
  p.Paint(Arc(c, r, w, 40, 320), kWhite);
  // The head at the arc's start, pointing along its turn (clockwise on screen).
  const float a = glm::radians(40.0f);
  const glm::vec2 tip = c + r * glm::vec2(std::cos(a), -std::sin(a));
  const glm::vec2 along(std::sin(a), std::cos(a));  // clockwise tangent, y down
  const glm::vec2 out(std::cos(a), -std::sin(a));
  // The head scales with the stroke: a half width of 8 gives a head 22.4 long and 20.8 to each
  // side. The corner order is clockwise, as Polygon needs.
  p.Paint(Polygon({tip + out * (w * 2.6f), tip + along * (w * 2.8f), tip - out * (w * 2.6f)}), kWhite);
}

Sprite MakeIcon(IconKind kind) {
  Painter p(128, 128);
  switch (kind) {
    case IconKind::SoundOn:
      Speaker(p);
      // Both waves are centred on the cone's mouth at x 62 and open 50 degrees up and down from
      // straight right.
      p.Paint(Arc({62, 64}, 22, 5, -50, 50), kWhite);
      p.Paint(Arc({62, 64}, 40, 5, -50, 50), kWhite);
      break;
    case IconKind::SoundOff:
      Speaker(p);
      p.Paint(Segment({78, 46}, {112, 82}, 6), kWhite);
      p.Paint(Segment({78, 82}, {112, 46}, 6), kWhite);
      break;
    case IconKind::VibrationOn:
    case IconKind::VibrationOff:
      p.Paint(RoundRect({64, 64}, {24, 42}, 9), kWhite);
      p.Erase(RoundRect({64, 60}, {16, 30}, 3));
      p.Paint(Circle({64, 97}, 4), kWhite);
      for (float side : {-1.0f, 1.0f}) {
        // The two zigzags mirror each other, starting at x 26 and 102 and swinging 6 pixels
        // outward.
        const float x = 64 + side * 38;
        p.Paint(Segment({x, 44}, {x + side * 6, 54}, 3.5f), kWhite);
        p.Paint(Segment({x + side * 6, 54}, {x, 64}, 3.5f), kWhite);
        p.Paint(Segment({x, 64}, {x + side * 6, 74}, 3.5f), kWhite);
        p.Paint(Segment({x + side * 6, 74}, {x, 84}, 3.5f), kWhite);
      }
      if (kind == IconKind::VibrationOff) {
        // A wider stroke is cut before the slash is painted. With half widths of 11 and 6 this
        // leaves 5 clear pixels on each side, without which white on white would not show.
        p.Erase(Segment({18, 18}, {110, 110}, 11));
        p.Paint(Segment({22, 22}, {106, 106}, 6), kWhite);
      }
      break;
    case IconKind::Pause:
      p.Paint(RoundRect({46, 64}, {11, 36}, 5), kWhite);
      p.Paint(RoundRect({82, 64}, {11, 36}, 5), kWhite);
      break;
    case IconKind::Restart:
      CircularArrow(p, {64, 64}, 36, 8);
      break;
    case IconKind::Exit:
      p.Paint(RoundRect({48, 64}, {26, 40}, 6), kWhite);
      // Cutting the inside leaves a door frame 9 pixels thick. It has to come before the arrow,
      // whose shaft starts inside the door.
      p.Erase(RoundRect({48, 64}, {17, 31}, 3));
      p.Paint(Segment({58, 64}, {108, 64}, 6), kWhite);
      p.Paint(Polygon({{92, 46}, {116, 64}, {92, 82}}), kWhite);
      break;
    case IconKind::Play:
      p.Paint(Polygon({{42, 28}, {104, 64}, {42, 100}}), kWhite);
      break;
  }
  return p.ToSprite("icon");
}

Sprite PaintPortrait(glm::vec4 helmetColor, glm::vec4 visorColor) {
  Painter p(256, 256);
  // Later layers may spill over this disc: the shoulders reach y 302 on a canvas of 256. The erase
  // at the end removes what lies beyond radius 126, so it has to stay the last step.
  p.Paint(Circle({128, 128}, 124), Vertical(HexColor("#2A3247"), HexColor("#0D1120"), 4, 252));
  // Shoulders of the race suit.
  p.Paint(RoundRect({128, 250}, {92, 52}, 44), glm::mix(helmetColor, glm::vec4(0, 0, 0, 1), 0.35f));
  // The helmet, its stripe and the visor.
  p.Paint(Union(Circle({128, 116}, 70), RoundRect({128, 160}, {66, 26}, 22)),
          Vertical(glm::mix(helmetColor, kWhite, 0.35f), glm::mix(helmetColor, glm::vec4(0, 0, 0, 1), 0.25f), 46, 186));
  p.Paint(RoundRect({128, 66}, {9, 22}, 8), glm::vec4(1, 1, 1, 0.85f));
  p.Paint(RoundRect({128, 124}, {56, 22}, 20), Vertical(glm::mix(visorColor, kWhite, 0.4f), visorColor, 102, 146));
  p.Paint(RoundRect({112, 113}, {28, 4}, 4), glm::vec4(1, 1, 1, 0.5f));
  // The chin vent.
  for (int i = -1; i <= 1; ++i) p.Paint(RoundRect({128 + i * 16.0f, 170}, {4, 7}, 3), glm::vec4(0, 0, 0, 0.35f));
  // Keep the badge round.
  p.Erase([](glm::vec2 q) { return -(glm::length(q - glm::vec2(128, 128)) - 126); });
  return p.ToSprite("portrait");
}

}  // namespace

Sprite Icon(IconKind kind) {
  return Cached("icon" + std::to_string(static_cast<int>(kind)), [kind] { return MakeIcon(kind); });
}

Sprite RestartButton(bool available) {
  return Cached(available ? "restart1" : "restart0", [available] {
    Painter p(420, 128);
    const glm::vec4 top = available ? HexColor("#FF8A2B") : HexColor("#6B7080");
    const glm::vec4 bottom = available ? HexColor("#E0410D") : HexColor("#474B57");
    p.Paint(RoundRect({210, 64}, {206, 60}, 30), Vertical(top, bottom, 4, 124));
    p.Paint(RoundRect({210, 22}, {186, 10}, 10), glm::vec4(1, 1, 1, 0.12f));
    CircularArrow(p, {74, 64}, 30, 7);
    p.Text("RESTART", 50, {250, 66}, available ? kWhite : glm::vec4(1, 1, 1, 0.55f));
    if (!available) {
      // A small lock over the arrow's centre.
      p.Paint(RoundRect({74, 74}, {16, 13}, 4), HexColor("#FFD23F"));
      // From 0 to 180 degrees is the upper half of a ring. Its round ends reach y 61.5 and so meet
      // the lock's body, whose top is at 61.
      p.Paint(Arc({74, 58}, 10, 3.5f, 0, 180), HexColor("#FFD23F"));
    }
    return p.ToSprite(available ? "restart available" : "restart unavailable");
  });
}

Sprite ResultBanner(bool win) {
  return Cached(win ? "bannerWin" : "bannerLose", [win] {
    Painter p(1100, 260);
    const glm::vec4 top = win ? HexColor("#FFE066") : HexColor("#FF5A6A");
    const glm::vec4 bottom = win ? HexColor("#F0A100") : HexColor("#B3102A");
    const glm::vec4 edge = win ? HexColor("#8A5200") : HexColor("#5E0615");
    // Ribbon tails behind the band.
    for (float side : {-1.0f, 1.0f}) {
      const float x = 550 + side * 470;
      p.Paint(Polygon(side < 0 ? std::vector<glm::vec2>{{x - 70, 80}, {x + 60, 80}, {x + 60, 220}, {x - 70, 220}, {x - 30, 150}}
                               : std::vector<glm::vec2>{{x - 60, 80}, {x + 70, 80}, {x + 30, 150}, {x + 70, 220}, {x - 60, 220}}),
              edge);
    }
    p.Paint(RoundRect({550, 130}, {470, 92}, 26), Vertical(top, bottom, 38, 222));
    p.Paint(RoundRect({550, 64}, {450, 20}, 16), glm::vec4(1, 1, 1, 0.25f));
    // Chevrons at both ends say "speed", pointing out of the banner.
    for (int i = 0; i < 2; ++i)
      for (float side : {-1.0f, 1.0f}) {
        // The inner pair stands at x 140 and 960, the outer at 110 and 990 and fainter, with alpha
        // 0.35 against 0.6.
        const float x = 550 + side * (410 + i * 30);
        const glm::vec4 c(1, 1, 1, 0.6f - 0.25f * i);
        p.Paint(Segment({x - side * 12, 104}, {x + side * 10, 130}, 6), c);
        p.Paint(Segment({x + side * 10, 130}, {x - side * 12, 156}, 6), c);
      }
    // The shadow goes first, 4 pixels right and 6 down, so that the white text covers most of it.
    p.Text(win ? "YOU WIN!" : "YOU LOSE", 108, {554, 138}, glm::vec4(0, 0, 0, 0.35f));
    p.Text(win ? "YOU WIN!" : "YOU LOSE", 108, {550, 132}, kWhite);
    return p.ToSprite(win ? "win banner" : "lose banner");
  });
}

Sprite TournamentMark(bool won) {
  return Cached(won ? "markWon" : "markLost", [won] {
    Painter p(96, 96);
    p.Paint(Circle({48, 48}, 44), won ? HexColor("#2BD46A") : HexColor("#F0364C"));
    // The same disc again as a gloss: 12% white on the upper half, while alpha 0 leaves the lower
    // half unchanged.
    p.Paint(Circle({48, 48}, 44), [](glm::vec2 q) { return glm::vec4(1, 1, 1, q.y < 48 ? 0.12f : 0.0f); });
    if (won) {
      // Both strokes share the point (42, 64), where their round ends form the joint.
      p.Paint(Segment({28, 50}, {42, 64}, 6), kWhite);
      p.Paint(Segment({42, 64}, {70, 34}, 6), kWhite);
    } else {
      p.Paint(Segment({32, 32}, {64, 64}, 6), kWhite);
      p.Paint(Segment({32, 64}, {64, 32}, 6), kWhite);
    }
    return p.ToSprite(won ? "won" : "lost");
  });
}

Sprite CarMarker() {
  return Cached("car", [] {
    Painter p(192, 96);
    // Body, cabin and the two wheels, nose to the right (the direction of travel on the bar).
    p.Paint(Polygon({{8, 62}, {20, 44}, {70, 38}, {150, 40}, {184, 54}, {186, 70}, {8, 72}}), kWhite);
    p.Paint(Polygon({{60, 40}, {84, 18}, {124, 16}, {152, 40}}), kWhite);
    p.Erase(Polygon({{76, 38}, {90, 24}, {104, 24}, {104, 38}}));
    p.Erase(Polygon({{112, 38}, {112, 24}, {124, 24}, {140, 38}}));
    // The wheel arches are cut with radius 20 and the wheels painted back with 15, which leaves a
    // clear gap of 5 pixels around each wheel on an otherwise all-white shape.
    p.Erase(Circle({46, 72}, 20));
    p.Erase(Circle({150, 72}, 20));
    p.Paint(Circle({46, 72}, 15), kWhite);
    p.Paint(Circle({150, 72}, 15), kWhite);
    return p.ToSprite("car marker");
  });
}

Sprite Ring(float thicknessShare) {
  // The key keeps thousandths of the share, so shares that differ by less can get the same ring.
  return Cached("ring" + std::to_string(static_cast<int>(thicknessShare * 1000)), [thicknessShare] {
    Painter p(256, 256);
    // The stroke is centred half its thickness inside the outer radius, so the outer edge stays at
    // 126. A share of 0.2 gives half = 12.6 and a ring from 100.8 to 126.
    const float outer = 126, half = outer * thicknessShare * 0.5f;
    p.Paint(Arc({128, 128}, outer - half, half, 0, 360), kWhite);
    return p.ToSprite("ring");
  });
}

Sprite LoadingBackground(Backdrop kind) {
  return Cached("backdrop" + std::to_string(static_cast<int>(kind)), [kind] {
    Painter p(480, 270);
    // Only the switch sets these colours, so a new Backdrop value needs its own case.
    glm::vec4 top, bottom, stripe;
    switch (kind) {
      case Backdrop::Career:
        top = HexColor("#123A6B"), bottom = HexColor("#050B1C"), stripe = HexColor("#2FA8FF");
        break;
      case Backdrop::Tournament:
        top = HexColor("#3D1766"), bottom = HexColor("#0C0518"), stripe = HexColor("#FFB020");
        break;
      case Backdrop::BetRace:
        top = HexColor("#0E4A34"), bottom = HexColor("#03140E"), stripe = HexColor("#38E08A");
        break;
    }
    // A constant distance of -1 counts as inside everywhere, which fills the whole canvas.
    p.Paint([](glm::vec2) { return -1.0f; }, Vertical(top, bottom, 0, 270));
    // Speed streaks leaning forward, brightest through the middle.
    for (int i = 0; i < 9; ++i) {
      const float x = -60 + i * 70.0f;
      const float a = 0.05f + 0.07f * (1 - std::abs(i - 4) / 4.0f);
      p.Paint(Polygon({{x, 270}, {x + 26, 270}, {x + 126, 0}, {x + 100, 0}}), WithAlpha(stripe, a));
    }
    // The band runs from x -20 to 500, so its rounded ends fall outside the canvas.
    p.Paint(RoundRect({240, 135}, {260, 4}, 2), WithAlpha(stripe, 0.35f));
    return p.ToSprite("loading background");
  });
}

Sprite Portrait(glm::vec4 helmetColor, glm::vec4 visorColor) {
  std::string key = "portrait";
  // All eight components go into the key, with the six decimals to_string writes.
  for (const glm::vec4& c : {helmetColor, visorColor})
    for (int k = 0; k < 4; ++k) key += " " + std::to_string(c[k]);
  return Cached(key, [helmetColor, visorColor] { return PaintPortrait(helmetColor, visorColor); });
}

}  // namespace td::hud_art
