/*
 * Paints the scenery's textures in code, so no image files are loaded here. Each painter draws on
 * a Canvas of floating-point colours with seeded noise or random numbers, then Bake turns it into
 * an 8-bit bitmap; maps that shaders must fade with distance also carry their mean colour, as a
 * Tile. Public functions without arguments keep their result in a function static, while Chequer
 * and Panels go through Remembered, keyed by their arguments. Either way a texture is painted on
 * first request and shared from then on, and fixed seeds make it the same in each run.
 */
#include "game/scenes/scenery/scenery_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/ui/text_renderer.h"
#include "game/scenes/scenery/scenery_random.h"

namespace td::SceneryTextures {
namespace {

// ---- Index ----
// Canvas and noise, ground tiles, window cells, remembered textures, small maps, sign faces.

// ---- Canvas and noise ----

// RGBA in 0..1 (sRGB), top row first, as a Bitmap holds them.
struct Canvas {
  int width, height;
  std::vector<glm::vec4> pixels;
  Canvas(int w, int h, glm::vec4 fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}
  // No bounds check: the caller must stay inside. Fill and Over clip for themselves, so shapes
  // that may spill over the edge go through them.
  glm::vec4& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
  // Right and bottom edges are exclusive, so boxes that share an edge value meet without overlap.
  // The colour replaces what was there, alpha included; window cells rely on this to turn glass
  // back into wall.
  void Fill(int x0, int y0, int x1, int y1, glm::vec4 c) {
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x) at(x, y) = c;
  }
  // Colours mix by the new alpha, but the stored alpha is the larger of the two: painting at 0.5
  // on an opaque texel gives a half-and-half colour and stays opaque.
  void Over(int x, int y, glm::vec4 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    glm::vec4& p = at(x, y);
    p = glm::vec4(glm::mix(glm::vec3(p), glm::vec3(c), c.a), std::max(p.a, c.a));
  }
  // Averages the top rows, at least one of which must be asked for, since the sum is divided by
  // the texel count. The average is of sRGB values, which matches the ground shader: it blends map
  // and mean before going to linear.
  glm::vec4 Mean(int rows) const {
    glm::vec4 sum(0.0f);
    const size_t n = static_cast<size_t>(width * std::min(rows, height));
    for (size_t i = 0; i < n; ++i) sum += pixels[i];
    return sum / static_cast<float>(n);
  }
  // Noise can push a channel past the range, so values are clamped before the cast to a byte; 0.5
  // becomes 128. Turning linear filtering off keeps hard edges in maps of a few texels.
  Texture Bake(bool linearFilter = true) const {
    auto b = std::make_shared<Bitmap>();
    b->width = width;
    b->height = height;
    b->linearFilter = linearFilter;
    b->pixels.resize(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < pixels.size(); ++i)
      for (int k = 0; k < 4; ++k)
        b->pixels[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(pixels[i][k], 0.0f, 1.0f) * 255.0f));
    return b;
  }
};

// Hashes a lattice point to 0..1, both ends included. Coordinates wrap first, so point 8 of a
// period of 8 equals point 0, which is what makes the noise tile; the second modulo handles
// negatives, as C++ gives -1 % 8 = -1, and this turns it into 7.
float LatticeValue(int x, int y, int period, uint32_t seed) {
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise that repeats every `period` lattice cells.
float Noise(float x, float y, int period, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // Easing the fractions flattens the slope at lattice points, which hides the grid's creases:
  // 0.25 becomes 0.156, while 0 and 1 stay put.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const float a = LatticeValue(ix, iy, period, seed), b = LatticeValue(ix + 1, iy, period, seed);
  const float c = LatticeValue(ix, iy + 1, period, seed), d = LatticeValue(ix + 1, iy + 1, period, seed);
  return glm::mix(glm::mix(a, b, fx), glm::mix(c, d, fx), fy);
}

// Octaves of noise over a square texture of `size` texels, seamless at its edges; about 0..1.
float Fractal(int x, int y, int size, int firstCells, int octaves, uint32_t seed) {
  // Each octave doubles the cells and halves the weight, and passes its own cell count as the
  // period so that it wraps at the texture's edge. Asphalt starts with 8 cells over 256 texels, 32
  // texels each, and its fifth octave has 128 cells of 2 texels. Dividing by the summed weights
  // keeps the result in 0..1.
  float sum = 0, weight = 0, amplitude = 1;
  int cells = firstCells;
  for (int o = 0; o < octaves; ++o, cells *= 2, amplitude *= 0.5f) {
    const float scale = static_cast<float>(cells) / static_cast<float>(size);
    sum += amplitude * Noise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, cells, seed + static_cast<uint32_t>(o));
    weight += amplitude;
  }
  return sum / weight;
}

Tile MakeTile(const Canvas& c, int meanRows) { return {c.Bake(), c.Mean(meanRows)}; }

// ---- Ground tiles ----

Tile MakeAsphalt() {
  const int size = 256;
  Canvas c(size, size, {0, 0, 0, 1});
  SceneryRandom rng(11);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float n = Fractal(x, y, size, 8, 5, 3);
      float g = 0.25f + (n - 0.5f) * 0.1f;
      const float grain = rng.Value();
      // About 5% of texels become dark pits and 1.5% bright chips; the rest draw a second random
      // number for a faint variation of at most 0.0175 either way.
      if (grain < 0.05f) g *= 0.8f;
      else if (grain > 0.985f) g += 0.07f;
      else g += (rng.Value() - 0.5f) * 0.035f;
      c.at(x, y) = {g * 1.02f, g, g * 0.97f, 1};
    }
  return MakeTile(c, size);
}

Tile MakePaving() {
  const int size = 128, slab = 64, grout = 3;
  Canvas c(size, size, {0, 0, 0, 1});
  SceneryRandom rng(23);
  float tone[4];
  for (float& t : tone) t = rng.Range(-0.04f, 0.04f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool inGrout = x % slab < grout || y % slab < grout;
      const float n = Fractal(x, y, size, 8, 4, 5);
      // The tile holds two by two slabs, each with its own tone: texel (70, 10) lies in slab 1.
      // Joints are drawn on the left and top of a slab only, and repeating the tile closes the
      // other two sides.
      float g = inGrout ? 0.42f : 0.6f + tone[(y / slab) * 2 + x / slab] + (n - 0.5f) * 0.08f;
      g += (rng.Value() - 0.5f) * 0.03f;
      c.at(x, y) = {g, g * 0.98f, g * 0.94f, 1};
    }
  return MakeTile(c, size);
}

// Both poses start from the same seed and must draw the same random numbers in the same order, or
// the spectators would change shirts and faces between them. The pose may therefore shift
// positions but must not add, skip or reorder a draw.
Tile MakeCrowd(int pose) {
  // Twelve spectators across, seen from the waist up over the seat row: a round head on a neck, broad
  // shoulders at once below it (a body that widens slowly reads as a bottle from the strip), arms at
  // their sides in a darker shade. Some wear caps, some wave an arm or both, a few hold up a flag.
  // The top rows stay seat colour: the treads sample them. Pose 1 is the same crowd a moment later:
  // the raised arms half down, some heads bobbing.
  const int w = 512, h = 64, people = 12, person = w / people;
  Canvas c(w, h, {0.0f, 0.0f, 0.0f, 1});
  for (int y = 0; y < h; ++y) {
    const float t = static_cast<float>(y) / h;
    c.Fill(0, y, w, y + 1, {0.17f - 0.08f * t, 0.18f - 0.08f * t, 0.23f - 0.09f * t, 1});
  }
  c.Fill(0, 58, w, h, {0.42f, 0.43f, 0.47f, 1});
  SceneryRandom rng(31);
  const glm::vec4 shirts[] = {{0.86f, 0.16f, 0.13f, 1}, {0.13f, 0.38f, 0.84f, 1}, {0.97f, 0.8f, 0.17f, 1},
                              {0.93f, 0.93f, 0.91f, 1}, {0.17f, 0.63f, 0.33f, 1}, {0.97f, 0.47f, 0.11f, 1},
                              {0.2f, 0.2f, 0.23f, 1},  {0.63f, 0.23f, 0.63f, 1}, {0.11f, 0.71f, 0.81f, 1},
                              {0.55f, 0.36f, 0.2f, 1}};
  const glm::vec4 skins[] = {{0.93f, 0.75f, 0.61f, 1}, {0.8f, 0.58f, 0.42f, 1}, {0.6f, 0.41f, 0.27f, 1},
                             {0.4f, 0.26f, 0.17f, 1}};
  const glm::vec4 hair[] = {{0.1f, 0.07f, 0.05f, 1}, {0.33f, 0.2f, 0.1f, 1}, {0.78f, 0.62f, 0.32f, 1},
                            {0.55f, 0.55f, 0.55f, 1}};
  auto disc = [&](float cx, float cy, float rx, float ry, glm::vec4 colour) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
      for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        // A soft rim of half a texel, so the round shapes stay round when the map shrinks.
        const float cover = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry) * 2 + 0.5f, 0.0f, 1.0f);
        if (cover > 0) c.Over(x, y, {glm::vec3(colour), cover});
      }
  };
  // Stamps discs about a texel apart along the line. The extra step keeps the count at one or
  // more, so a line of no length does not divide by zero.
  auto arm = [&](float x0, float y0, float x1, float y1, float thick, glm::vec4 colour) {
    const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int k = 0; k <= steps; ++k) {
      const float t = static_cast<float>(k) / steps;
      disc(glm::mix(x0, x1, t), glm::mix(y0, y1, t), thick, thick, colour);
    }
  };
  for (int p = 0; p < people; ++p) {
    const float cx = static_cast<float>(p * person + person / 2) + rng.Range(-4, 4);
    const float headY = rng.Range(12, 20) + (pose == 1 && p % 3 == 0 ? 1.5f : 0.0f);  // the taller ones sit up
    const float headR = rng.Range(6.0f, 7.5f);
    const float shoulder = rng.Range(15, 19);  // half the shoulders' width
    const glm::vec4 shirt = shirts[rng.Index(10)], skin = skins[rng.Index(4)], hairColour = hair[rng.Index(4)];
    const glm::vec4 sleeve{glm::vec3(shirt) * 0.72f, 1};
    const float neck = headY + headR * 0.8f, top = neck + 3;
    // Shoulders rounded off at once, then a body that narrows a little to the seat.
    for (int y = static_cast<int>(top); y < 58; ++y) {
      const float down = static_cast<float>(y) - top;
      // The shoulder follows a quarter circle over five rows: two rows down, the root of 1 - 9/25
      // is 0.8 and the body has 0.91 of its width. The first row may start slightly above top,
      // making the value under the root negative, hence the max.
      const float round = down < 5 ? std::sqrt(std::max(0.0f, 1 - (5 - down) * (5 - down) / 25.0f)) : 1.0f;
      const float half = (shoulder - 0.12f * std::max(0.0f, down - 5)) * (0.55f + 0.45f * round);
      const float shade = 1.0f - 0.3f * down / 40.0f;
      for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
        // The arms hang at the sides, a seam apart from the chest.
        const float off = std::abs(static_cast<float>(x) + 0.5f - cx);
        // Beyond 5.5 texels from the edge inwards is chest; the outer part is sleeve, and its
        // innermost texel is the dark seam that parts the two.
        const bool armSide = off > half - 5.5f && down > 4;
        const bool seam = armSide && off < half - 4.5f;
        const glm::vec3 colour = seam ? glm::vec3(shirt) * 0.45f : armSide ? glm::vec3(sleeve) : glm::vec3(shirt);
        c.Over(x, y, {colour * shade, 1});
      }
    }
    c.Fill(static_cast<int>(cx - 2.5f), static_cast<int>(neck - 1), static_cast<int>(cx + 3.5f), static_cast<int>(top + 1),
           {glm::vec3(skin) * 0.85f, 1});
    // Arms up: a sleeve to the elbow, a bare forearm, a hand; never into the top rows.
    const float waving = rng.Value();
    for (int side : {-1, 1}) {
      // Below 0.12 both arms go up, from there to 0.42 one does: the right for odd spectators, the
      // left for even. The test ignores the pose, so skipped arms leave the random sequence in
      // step.
      if (!(waving < 0.12f || (waving < 0.42f && side == (p % 2 ? 1 : -1)))) continue;
      const float sx = cx + static_cast<float>(side) * (shoulder - 3), sy = top + 2;
      // In the second pose the elbow moves 4 out and 4 down, and the hand, which builds on the
      // elbow, ends up 8 out and as much as 6 down. The floor of 4.5 on the hand's height leaves
      // the top two rows free for the treads.
      const float drop = pose == 1 ? 4.0f : 0.0f;
      const float ex = sx + static_cast<float>(side) * (rng.Range(3, 7) + drop), ey = sy - rng.Range(9, 12) + drop;
      const float hx = ex + static_cast<float>(side) * (rng.Range(-2, 3) + drop),
                  hy = std::max(4.5f, ey - rng.Range(8, 11) + drop * 0.5f);
      arm(sx, sy, ex, ey, 2.6f, sleeve);
      arm(ex, ey, hx, hy, 2.0f, skin);
      disc(hx, hy, 2.6f, 2.6f, skin);
      if (rng.Chance(0.25f)) c.Fill(static_cast<int>(hx), static_cast<int>(hy - 2), static_cast<int>(hx + side * 12),
                                    static_cast<int>(hy + 6), shirts[rng.Index(10)]);
    }
    disc(cx, headY, headR * 0.9f, headR, skin);
    // A shaded cheek towards one side, hair or a cap on top.
    disc(cx + headR * 0.45f, headY + 1, headR * 0.4f, headR * 0.7f, {glm::vec3(skin) * 0.82f, 0.6f});
    // Three in ten wear a cap; of the others 12% stay bald, which leaves about 62% with hair.
    if (rng.Chance(0.3f)) {
      const glm::vec4 cap = shirts[rng.Index(10)];
      disc(cx, headY - headR * 0.45f, headR * 0.95f, headR * 0.6f, cap);
      c.Fill(static_cast<int>(cx - headR), static_cast<int>(headY - headR * 0.2f), static_cast<int>(cx + headR * 1.5f),
             static_cast<int>(headY - headR * 0.2f + 2), {glm::vec3(cap) * 0.7f, 1});
    } else if (!rng.Chance(0.12f)) {
      disc(cx, headY - headR * 0.5f, headR * 0.92f, headR * 0.55f, hairColour);
    }
  }
  return MakeTile(c, h);
}

// ---- Window cells ----

struct Rect {
  int x0, y0, x1, y1;
};

// A window: glass (alpha 1) in a darker frame, split by mullions.
void Window(Canvas& c, int yOffset, Rect r, int frame, int mullionsX, int mullionsY, float frameShade) {
  // Order matters: the frame fills the whole box, glass covers all but its border, and mullions
  // are laid over the glass. Their zero alpha tells the facade shader they are wall. One upright
  // in a box from 6 to 58 is centred at 32 and covers columns 31 and 32.
  const glm::vec4 frameColor{frameShade, frameShade, frameShade, 0};
  c.Fill(r.x0, yOffset + r.y0, r.x1, yOffset + r.y1, frameColor);
  c.Fill(r.x0 + frame, yOffset + r.y0 + frame, r.x1 - frame, yOffset + r.y1 - frame, {1, 1, 1, 1});
  for (int i = 1; i <= mullionsX; ++i) {
    const int x = r.x0 + (r.x1 - r.x0) * i / (mullionsX + 1);
    c.Fill(x - 1, yOffset + r.y0, x + 1, yOffset + r.y1, frameColor);
  }
  for (int i = 1; i <= mullionsY; ++i) {
    const int y = r.y0 + (r.y1 - r.y0) * i / (mullionsY + 1);
    c.Fill(r.x0, yOffset + y - 1, r.x1, yOffset + y + 1, frameColor);
  }
}

// Draws the lower half of a 64 by 128 cell, under the window half. The door comes after the shop
// window because it is cut into that pane: an 8-texel frame with 4 texels of glass.
void ShopFront(Canvas& c, float fascia) {
  const int y0 = 64;
  c.Fill(0, y0, 64, y0 + 13, {fascia, fascia, fascia, 0});
  Window(c, y0, {3, 15, 61, 63}, 2, 0, 0, 0.3f);
  c.Fill(28, y0 + 15, 36, y0 + 63, {0.3f, 0.3f, 0.3f, 0});  // the door's frame
  c.Fill(30, y0 + 18, 34, y0 + 63, {1, 1, 1, 1});
}

// The canvas starts as wall, alpha 0, and the painters add glass. The mean covers just the 64
// window rows, because far walls blend to it and the shop half would tint the storeys above. Both
// halves must keep their place, as the facade shader picks them by fixed v ranges.
Tile MakeWindows(WindowStyle style) {
  Canvas c(64, 128, {0.92f, 0.92f, 0.92f, 0});
  switch (style) {
    case WindowStyle::Office:
      c.Fill(0, 50, 64, 54, {1, 1, 1, 0});  // sill band
      Window(c, 0, {6, 14, 58, 50}, 2, 1, 0, 0.45f);
      ShopFront(c, 0.3f);
      break;
    case WindowStyle::Brick: {
      // Brick courses with lighter mortar, a stone lintel over a tall narrow window.
      SceneryRandom rng(41);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          // Courses are five rows high and odd ones shift by half a brick: upright joints fall at
          // x = 0, 16, 32 in course 0 and at 8, 24, 40 in course 1. The shifted column also picks
          // the brick's tone, so shade and joints agree.
          const int course = y / 5, offset = course % 2 ? 8 : 0;
          const bool mortar = y % 5 == 0 || (x + offset) % 16 == 0;
          const float brick = 0.8f + 0.12f * LatticeValue((x + offset) / 16, course, 64, 9) + rng.Range(-0.03f, 0.03f);
          const float g = mortar ? 1.0f : brick;
          c.at(x, y) = {g, g, g, 0};
        }
      c.Fill(16, 8, 48, 12, {1, 1, 1, 0});
      Window(c, 0, {19, 12, 45, 54}, 2, 0, 1, 0.5f);
      c.Fill(17, 54, 47, 57, {1, 1, 1, 0});
      ShopFront(c, 0.25f);
      break;
    }
    case WindowStyle::Tower:
      c.Fill(0, 0, 64, 64, {0.7f, 0.7f, 0.72f, 0});
      Window(c, 0, {1, 2, 63, 55}, 1, 0, 0, 0.5f);
      ShopFront(c, 0.4f);
      break;
    case WindowStyle::Stucco:
      Window(c, 0, {16, 14, 48, 50}, 2, 1, 1, 0.55f);
      c.Fill(9, 14, 16, 50, {0.55f, 0.55f, 0.55f, 0});  // shutters
      c.Fill(48, 14, 55, 50, {0.55f, 0.55f, 0.55f, 0});
      c.Fill(12, 50, 52, 53, {1, 1, 1, 0});
      ShopFront(c, 0.35f);
      break;
  }
  return MakeTile(c, 64);
}

// ---- Small maps ----

Texture MakeGlow() {
  // The shape lives in alpha, on white, so a material can tint it. Halfway to the rim alpha is
  // 0.5625 * 0.675, about 0.38; clamping the squared radius to 1 makes the corners empty, so the
  // quad's square outline does not show.
  const int size = 64;
  Canvas c(size, size, {1, 1, 1, 0});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
      const float r2 = std::min(1.0f, dx * dx + dy * dy);
      const float a = (1 - r2) * (1 - r2);
      c.at(x, y) = {1, 1, 1, a * (0.35f + 0.65f * (1 - std::sqrt(r2)))};
    }
  return c.Bake();
}

// A colour's place in this list is its index in both SignColours and SignHalos, so reordering it
// recolours signs and halos together. Both maps take their width from the list's length.
const glm::vec4 kSignColours[] = {{1.0f, 0.18f, 0.62f, 1}, {0.1f, 0.9f, 1.0f, 1},  {1.0f, 0.7f, 0.15f, 1},
                                  {0.55f, 1.0f, 0.2f, 1},  {1.0f, 0.22f, 0.18f, 1}, {0.3f, 0.45f, 1.0f, 1},
                                  {1.0f, 0.95f, 0.85f, 1}, {1.0f, 0.45f, 0.1f, 1}};

// ---- Sign faces ----

glm::vec4 Unit(glm::u8vec4 c) { return glm::vec4(c) / 255.0f; }

// Centres one line of text in its row. Without fonts, or with empty text, the canvas keeps its
// background. The glyphs supply only coverage; the colour comes from the ink.
void DrawLabel(Canvas& c, const std::string& text, glm::vec4 ink, int y0, int rowHeight, int pixelSize) {
  TextRenderer& fonts = TextRenderer::Get();
  if (!fonts.available() || text.empty()) return;
  TextStyle style;
  style.pixelSize = pixelSize;
  style.bold = true;
  style.richText = false;
  TextLayout layout = fonts.Layout(text, style);
  // Shrink text that would not fit the face.
  if (layout.width > static_cast<float>(c.width) * 0.9f) {
    // On a 512-wide face the limit is 460.8, so text 600 wide at size 84 drops to 64. Sizes stop
    // at 8, and whatever still overhangs is clipped by Over.
    style.pixelSize = std::max(8, static_cast<int>(static_cast<float>(pixelSize) * static_cast<float>(c.width) * 0.9f / layout.width));
    layout = fonts.Layout(text, style);
  }
  std::shared_ptr<Bitmap> glyphs = fonts.Rasterize(layout, style);
  if (!glyphs) return;
  const int ox = (c.width - glyphs->width) / 2, oy = y0 + (rowHeight - glyphs->height) / 2;
  for (int y = 0; y < glyphs->height; ++y)
    for (int x = 0; x < glyphs->width; ++x) {
      const float a = static_cast<float>(glyphs->At(x, y).a) / 255.0f;
      if (a > 0) c.Over(ox + x, oy + y, {ink.r, ink.g, ink.b, a * ink.a});
    }
}

Texture MakeBillboardArt() {
  const int w = 512, h = 256;
  Canvas c(w, h, {0, 0, 0, 1});
  const glm::vec3 top{1.0f, 0.55f, 0.12f}, middle{0.92f, 0.16f, 0.38f}, bottom{0.28f, 0.08f, 0.42f};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / (h - 1);
      glm::vec3 col = t < 0.5f ? glm::mix(top, middle, t * 2) : glm::mix(middle, bottom, t * 2 - 1);
      // Speed stripes slanting forward.
      const int s = (x + y / 2) % 64;
      if (s < 10 && y > 150) col = glm::mix(col, glm::vec3(1), 0.18f);
      c.at(x, y) = {col, 1};
    }
  c.Fill(0, 0, w, 8, {0.1f, 0.1f, 0.12f, 1});
  c.Fill(0, h - 8, w, h, {0.1f, 0.1f, 0.12f, 1});
  // The dark copy goes first and six rows lower, so the white title drawn next seems to cast a
  // shadow.
  DrawLabel(c, "TARMAC DASH", {0.15f, 0.02f, 0.1f, 0.6f}, 38, 110, 84);
  DrawLabel(c, "TARMAC DASH", {1, 1, 1, 1}, 32, 110, 84);
  DrawLabel(c, "STREET DRAG SERIES", {1, 0.92f, 0.7f, 1}, 150, 60, 34);
  return c.Bake();
}

// ---- Remembered textures ----
// Textures painted from arguments are kept for the process, so each race's scene reuses them.

Texture Remembered(const std::string& key, const std::function<Texture()>& paint) {
  // The painter runs only when the key is new. Entries are not removed, so a key must name
  // everything that affects the picture: two different pictures under one key would both show the
  // first.
  static std::map<std::string, Texture> painted;
  auto it = painted.find(key);
  if (it == painted.end()) it = painted.emplace(key, paint()).first;
  return it->second;
}

// The separators keep colours apart that share digits: 1,23 and 12,3 would otherwise read alike.
std::string Key(glm::u8vec4 c) {
  return " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// Stacks one row per label, with at least one blank row when there are none. Backgrounds repeat in
// turn, so with two colours the third label gets the first again; with none the row stays black. A
// border alpha of 0 means no border. A row 64 high gets a 4-texel edge and lettering of size 38.
Texture PaintPanels(const std::vector<std::string>& labels, const std::vector<glm::u8vec4>& backgrounds, glm::u8vec4 ink,
                    int width, int rowHeight, glm::u8vec4 border) {
  const int rows = std::max<int>(1, static_cast<int>(labels.size()));
  Canvas c(width, rowHeight * rows, {0, 0, 0, 1});
  const int edge = std::max(2, rowHeight / 16);
  for (int i = 0; i < rows; ++i) {
    const int y0 = i * rowHeight;
    if (!backgrounds.empty()) c.Fill(0, y0, width, y0 + rowHeight, Unit(backgrounds[static_cast<size_t>(i) % backgrounds.size()]));
    if (border.a) {
      c.Fill(0, y0, width, y0 + edge, Unit(border));
      c.Fill(0, y0 + rowHeight - edge, width, y0 + rowHeight, Unit(border));
      c.Fill(0, y0, edge, y0 + rowHeight, Unit(border));
      c.Fill(width - edge, y0, width, y0 + rowHeight, Unit(border));
    }
    if (i < static_cast<int>(labels.size()))
      DrawLabel(c, labels[static_cast<size_t>(i)], Unit(ink), y0, rowHeight, rowHeight * 3 / 5);
  }
  return c.Bake();
}

}  // namespace

// ---- Public ----

const Tile& Asphalt() {
  static const Tile tile = MakeAsphalt();
  return tile;
}

const Tile& Paving() {
  static const Tile tile = MakePaving();
  return tile;
}

const Tile& Crowd() {
  static const Tile tile = MakeCrowd(0);
  return tile;
}

const Tile& CrowdCheering() {
  static const Tile tile = MakeCrowd(1);
  return tile;
}

// Two texels, red and white, are the whole pattern, repeated by the surface that uses it.
// Filtering is off so that the stripes meet in a sharp edge.
const Tile& CapStripes() {
  static const Tile tile = [] {
    Canvas c(2, 1, {0.86f, 0.12f, 0.1f, 1});
    c.at(1, 0) = {0.92f, 0.92f, 0.9f, 1};
    return Tile{c.Bake(false), c.Mean(1)};
  }();
  return tile;
}

// The first call paints all four styles. The enum's value is the index, so this list must keep the
// enum's order.
const Tile& Windows(WindowStyle style) {
  static const Tile tiles[] = {MakeWindows(WindowStyle::Office), MakeWindows(WindowStyle::Brick),
                               MakeWindows(WindowStyle::Tower), MakeWindows(WindowStyle::Stucco)};
  return tiles[static_cast<int>(style)];
}

const Texture& Glow() {
  static const Texture texture = MakeGlow();
  return texture;
}

Texture Chequer(int columns) {
  return Remembered("chequer " + std::to_string(columns), [columns] {
    Canvas c(columns, 2, {1, 1, 1, 1});
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < columns; ++x)
        if ((x + y) % 2) c.at(x, y) = {0.06f, 0.06f, 0.07f, 1};
    return c.Bake(false);
  });
}

const Texture& SignColours() {
  static const Texture texture = [] {
    Canvas c(SignColourCount(), 1, {1, 1, 1, 1});
    for (int i = 0; i < SignColourCount(); ++i) c.at(i, 0) = kSignColours[i];
    return c.Bake(false);
  }();
  return texture;
}

int SignColourCount() { return static_cast<int>(std::size(kSignColours)); }

// One 32-texel cell per sign colour, side by side. Alpha is full until 0.15 of the way to the rim
// and falls to about 0.004 at the outermost texel, so linear filtering brings hardly any light in
// from the neighbouring cell. Transparent texels keep their colour, which stops the halo's edge
// from turning dark.
const Texture& SignHalos() {
  static const Texture texture = [] {
    constexpr int cell = 32;
    Canvas c(cell * SignColourCount(), cell, {0, 0, 0, 0});
    // Full over the middle, easing out to nothing at the rim: the sign itself sits in the middle.
    auto falloff = [](int i) {
      const float q = std::abs((static_cast<float>(i) + 0.5f) / cell * 2 - 1);
      const float t = std::clamp((1 - q) / 0.85f, 0.0f, 1.0f);
      return t * t * (3 - 2 * t);
    };
    for (int k = 0; k < SignColourCount(); ++k)
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          const glm::vec4 colour = kSignColours[k];
          c.at(k * cell + x, y) = {colour.r, colour.g, colour.b, falloff(x) * falloff(y)};
        }
    return c.Bake();
  }();
  return texture;
}

Texture Panels(const std::vector<std::string>& labels, const std::vector<glm::u8vec4>& backgrounds, glm::u8vec4 ink,
               int width, int rowHeight, glm::u8vec4 border) {
  // Sizes, ink, border, backgrounds and labels all enter the key; a new parameter that changes the
  // picture has to be added here too.
  std::string key = "panels " + std::to_string(width) + "x" + std::to_string(rowHeight) + Key(ink) + Key(border);
  for (const glm::u8vec4& b : backgrounds) key += Key(b);
  for (const std::string& label : labels) key += "|" + label;
  return Remembered(key, [&] { return PaintPanels(labels, backgrounds, ink, width, rowHeight, border); });
}


const Texture& BillboardArt() {
  static const Texture texture = MakeBillboardArt();
  return texture;
}

}  // namespace td::SceneryTextures
