#include "engine/render/overlay_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/builtin_shaders.h"

namespace td {
namespace {

// How far outside its shape a command's quad reaches, per axis in local units. The shader's coverage
// is zero once the distance passes half the edge width (the softness, or about a pixel and a half
// for the antialiased edge), so the quad stops half a pixel beyond that. An ellipse's distance grows
// slower along its long axis, so that axis needs more room, but never more than the old fixed pad of
// a whole softness and two pixels: that keeps every shape looking as it did.
glm::vec2 Padding(const DrawCommand& c) {
  const float pixelScale = std::max(1e-4f, std::min(glm::length(glm::vec2(c.transform[0])),
                                                    glm::length(glm::vec2(c.transform[1]))));
  const float softness = std::max(c.softness, 0.0f);
  const float old = softness + 2.0f / pixelScale;
  const float pad = std::min(old, 0.5f * std::max(softness, 1.5f / pixelScale) + 0.5f / pixelScale);
  if (c.type != DrawCommand::Type::Circle && c.type != DrawCommand::Type::Arc) return glm::vec2(pad);
  const glm::vec2 half = glm::max(c.size * 0.5f, glm::vec2(1e-3f));
  const float m = std::min(half.x, half.y);
  return glm::min(glm::vec2(old), pad * half / m);
}

// The part of the local plane a command's quads cover: its box grown by the padding, and for an arc of
// a circle only the box around the part of the ring between its angles.
struct LocalRect {
  glm::vec2 lo, hi;
};
LocalRect LocalBounds(const DrawCommand& c, glm::vec2 pad) {
  LocalRect b{-pad, c.size + pad};
  const glm::vec2 half = c.size * 0.5f;
  const float span = std::clamp(c.endAngle - c.startAngle, 0.0f, 360.0f);
  if (c.type != DrawCommand::Type::Arc || std::abs(half.x - half.y) > 1e-3f || span >= 360.0f) return b;
  // Without a thickness the arc is a slice of the whole disc, centre included.
  const float outer = half.x, inner = c.thickness > 0 ? std::max(0.0f, half.x - c.thickness) : 0.0f;
  glm::vec2 lo(1e30f), hi(-1e30f);
  auto take = [&](float degrees, float radius) {
    const float a = glm::radians(degrees);
    const glm::vec2 p = half + glm::vec2(std::cos(a), -std::sin(a)) * radius;  // counter-clockwise on screen
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  };
  for (const float radius : {outer, inner}) {
    take(c.startAngle, radius);
    take(c.startAngle + span, radius);
  }
  // The ring's outermost points at the right, top, left and bottom, where the span passes them.
  for (float axis = std::ceil(c.startAngle / 90.0f) * 90.0f; axis < c.startAngle + span; axis += 90.0f) take(axis, outer);
  return {glm::max(b.lo, lo - pad), glm::min(b.hi, hi + pad)};
}

// A rectangle inside the command where nothing shows: the inside of an outline or a ring, or of a
// transparent shape with a border (glows drawn as a soft border), short of the band and its soft
// edge. Empty (lo >= hi) when there is none.
LocalRect Hole(const DrawCommand& c, float pad) {
  const LocalRect none{glm::vec2(0), glm::vec2(0)};
  const bool transparentFill = c.color.a <= 0 && (!c.gradient || c.colorBottom.a <= 0);
  float band = 0;
  if (c.thickness > 0)
    band = c.thickness;
  else if (transparentFill && c.borderWidth > 0)
    band = c.borderWidth;
  if (band <= 0 || c.type == DrawCommand::Type::Image) return none;
  const glm::vec2 half = c.size * 0.5f;
  const float inset = band + pad;
  if (c.type == DrawCommand::Type::Rect) {
    // Inset by the corner radius at least: the rounded corners come closer to the inside.
    const float radius = std::min(c.cornerRadius, std::min(half.x, half.y));
    const glm::vec2 lo(std::max(inset, radius)), hi = c.size - lo;
    return glm::all(glm::lessThan(lo, hi)) ? LocalRect{lo, hi} : none;
  }
  if (std::abs(half.x - half.y) > 1e-3f || half.x <= inset) return none;  // an ellipse keeps its whole quad
  const float side = (half.x - inset) / std::sqrt(2.0f);  // the square inside the inner circle
  return {half - glm::vec2(side), half + glm::vec2(side)};
}

// The window (or clip) rectangle a command may touch, x0, y0, x1, y1 in the list's units.
glm::vec4 Visible(const DrawCommand& c, glm::vec2 window) {
  glm::vec4 view(0, 0, window.x, window.y);
  if (c.clip) view = {std::max(view.x, c.clipRect.x), std::max(view.y, c.clipRect.y), std::min(view.z, c.clipRect.z),
                      std::min(view.w, c.clipRect.w)};
  return view;
}

// Nothing of a command shows when every colour it has is transparent, or when its quad lies wholly
// outside the window or its clip rectangle: software GL would still shade every pixel of it.
bool Invisible(const DrawCommand& c, const std::array<glm::vec2, 4>& quad, glm::vec2 window) {
  const bool fillShows = c.color.a > 0 || (c.gradient && c.colorBottom.a > 0);
  const bool borderShows = c.borderWidth > 0 && c.borderColor.a > 0;
  if (!fillShows && !borderShows) return true;
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec2 w : quad) {
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  const glm::vec4 view = Visible(c, window);
  return hi.x <= view.x || hi.y <= view.y || lo.x >= view.z || lo.y >= view.w;
}

// The area of a convex quad inside an axis-aligned rectangle: the pixels the rasteriser shades for it.
double CoveredArea(const std::array<glm::vec2, 4>& quad, glm::vec4 rect) {
  std::vector<glm::vec2> poly(quad.begin(), quad.end()), next;
  // Cut by each of the four edges in turn: x >= x0, x <= x1, y >= y0, y <= y1.
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    const int axis = edge / 2;
    const float limit = rect[edge % 2 == 0 ? axis : axis + 2];
    const float sign = edge % 2 == 0 ? 1.0f : -1.0f;
    auto inside = [&](glm::vec2 p) { return sign * (p[axis] - limit) >= 0; };
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      if (inside(a)) next.push_back(a);
      if (inside(a) != inside(b)) next.push_back(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
    }
    poly.swap(next);
  }
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(area) * 0.5;
}

// The window pixels a quad in list units covers inside `view` (window pixels).
int64_t Covered(std::array<glm::vec2, 4> quad, glm::vec2 toPixels, glm::vec4 view) {
  for (glm::vec2& p : quad) p *= toPixels;
  return static_cast<int64_t>(std::lround(CoveredArea(quad, view)));
}

}  // namespace

OverlayPass::OverlayPass(GpuResources& gpu) : gpu(gpu) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  for (int i = 0; i < 8; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(i));
    glVertexAttribPointer(static_cast<GLuint>(i), 4, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(i * sizeof(glm::vec4)));
  }
  glBindVertexArray(0);
}

OverlayPass::~OverlayPass() {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
}

void OverlayPass::AddRect(const DrawCommand& c, glm::vec2 lo, glm::vec2 hi, glm::vec2 toPixels, glm::vec4 view,
                          RenderStats& stats) {
  const glm::vec2 local[4] = {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)};
  std::array<glm::vec2, 4> quad;
  for (int i = 0; i < 4; ++i) quad[i] = glm::vec2(c.transform * glm::vec3(local[i], 1.0f));
  stats.overlayPixels += Covered(quad, toPixels, view);
  const glm::vec4 sizeRadius(c.size, c.cornerRadius, std::max(c.softness, 0.0f));
  const glm::vec4 shape(static_cast<float>(c.type), c.thickness, c.borderWidth, static_cast<float>(c.fillMethod));
  const glm::vec4 arc(c.startAngle, c.endAngle, c.fillMethod == DrawCommand::Fill::None ? 1.0f : c.fillAmount,
                      c.gradient ? 1.0f : 0.0f);
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i)
    vertices.push_back({glm::vec4(quad[i], local[i]), sizeRadius, c.color, c.colorBottom, c.borderColor, shape, arc, c.uv});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Each glyph is a quad of its own over the atlas; no distance field: the atlas's alpha is the coverage.
void OverlayPass::AddGlyphs(const DrawCommand& c, glm::vec2 toPixels, glm::vec4 view, RenderStats& stats) {
  const glm::vec2 toLocal = c.size / glm::max(c.glyphs->size, glm::vec2(1e-3f));
  const glm::vec2 atlasSize = c.bitmap ? glm::vec2(c.bitmap->width, c.bitmap->height) : glm::vec2(1.0f);
  for (const GlyphRun::Quad& g : c.glyphs->quads) {
    const glm::vec2 a = glm::vec2(g.rect.x, g.rect.y) * toLocal, b = glm::vec2(g.rect.z, g.rect.w) * toLocal;
    const glm::vec4 sizeRadius(b - a, 0, 0);
    const glm::vec4 uv = g.cell / glm::vec4(atlasSize, atlasSize);
    const glm::vec2 local[4] = {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)};
    std::array<glm::vec2, 4> window;
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
      window[i] = glm::vec2(c.transform * glm::vec3(local[i], 1.0f));
      vertices.push_back({glm::vec4(window[i], local[i] - a), sizeRadius, c.color, c.colorBottom, c.borderColor,
                          glm::vec4(0), glm::vec4(0), uv});
    }
    stats.overlayPixels += Covered(window, toPixels, view);
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void OverlayPass::Draw(const DrawList& list, glm::ivec2 viewport, RenderStats& stats) {
  stats.overlayCommands += static_cast<int>(list.commands.size());
  if (list.commands.empty()) return;
  glViewport(0, 0, viewport.x, viewport.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Commands are in window pixels of the list's window size; scale if the drawable differs.
  const glm::vec2 listSize = glm::max(list.windowSize, glm::vec2(1.0f));
  const glm::vec2 toPixels = glm::vec2(viewport) / listSize;
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glActiveTexture(GL_TEXTURE0);

  struct Batch {
    int variant;
    GLuint texture;
    bool additive;
    bool clip;
    glm::vec4 clipRect;
    uint32_t first, count;
  };
  std::vector<Batch> batches;
  vertices.clear();
  indices.clear();
  for (const DrawCommand& c : list.commands) {
    const glm::vec2 pad = Padding(c);
    const LocalRect bounds = LocalBounds(c, pad);
    std::array<glm::vec2, 4> quad;
    const glm::vec2 corners[4] = {bounds.lo, glm::vec2(bounds.hi.x, bounds.lo.y), bounds.hi,
                                  glm::vec2(bounds.lo.x, bounds.hi.y)};
    for (int i = 0; i < 4; ++i) quad[i] = glm::vec2(c.transform * glm::vec3(corners[i], 1.0f));
    if (Invisible(c, quad, listSize)) continue;
    const glm::vec4 view = Visible(c, listSize) * glm::vec4(toPixels, toPixels);
    const uint32_t first = static_cast<uint32_t>(indices.size());
    int variant = 5;
    if (c.glyphs) {
      AddGlyphs(c, toPixels, view, stats);
    } else {
      LocalRect hole = Hole(c, std::min(pad.x, pad.y));
      hole.lo = glm::max(hole.lo, bounds.lo);
      hole.hi = glm::min(hole.hi, bounds.hi);
      if (glm::all(glm::lessThan(hole.lo, hole.hi))) {
        // Four bands around the hole: above, below, left and right of it.
        const glm::vec2 lo = bounds.lo, hi = bounds.hi;
        AddRect(c, lo, {hi.x, hole.lo.y}, toPixels, view, stats);
        AddRect(c, {lo.x, hole.hi.y}, hi, toPixels, view, stats);
        AddRect(c, {lo.x, hole.lo.y}, {hole.lo.x, hole.hi.y}, toPixels, view, stats);
        AddRect(c, {hole.hi.x, hole.lo.y}, {hi.x, hole.hi.y}, toPixels, view, stats);
      } else {
        AddRect(c, bounds.lo, bounds.hi, toPixels, view, stats);
      }
      variant = c.type == DrawCommand::Type::Image && c.fillMethod == DrawCommand::Fill::Radial360 ? 4
                                                                                                     : static_cast<int>(c.type);
    }
    const uint32_t added = static_cast<uint32_t>(indices.size()) - first;
    if (added == 0) continue;
    GLuint texture = gpu.white();
    if (c.type == DrawCommand::Type::Image) {
      texture = gpu.TextureFor(c.bitmap);
      if (!texture) texture = gpu.white();  // a tinted rectangle when the picture is missing
    }
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && last->variant == variant && last->texture == texture && last->additive == c.additive && last->clip == c.clip &&
        (!c.clip || last->clipRect == c.clipRect)) {
      last->count += added;
    } else {
      batches.push_back({variant, texture, c.additive, c.clip, c.clipRect, first, added});
    }
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  static const char* const kVariants[] = {"#define RECT\n", "#define ELLIPSE\n", "#define ARC\n",
                                          "#define IMAGE\n", "#define IMAGE\n#define RADIAL_FILL\n",
                                          "#define GLYPHS\n"};
  GpuProgram* bound = nullptr;
  for (const Batch& b : batches) {
    GpuProgram* p = gpu.Program("overlay", builtin::kOverlayVertex, builtin::kOverlayFragment, kVariants[b.variant]);
    if (!p) continue;
    if (p != bound) {
      glUseProgram(p->id);
      glUniform2f(p->Loc("uViewport"), listSize.x, listSize.y);
      bound = p;
    }
    if (b.additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (b.clip) {
      glEnable(GL_SCISSOR_TEST);
      const int x0 = static_cast<int>(std::floor(b.clipRect.x * toPixels.x));
      const int x1 = static_cast<int>(std::ceil(b.clipRect.z * toPixels.x));
      const int y0 = static_cast<int>(std::floor(b.clipRect.y * toPixels.y));
      const int y1 = static_cast<int>(std::ceil(b.clipRect.w * toPixels.y));
      glScissor(x0, viewport.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(b.first * sizeof(uint32_t)));
    ++stats.drawCalls;
    ++stats.overlayDrawCalls;
    stats.triangles += static_cast<int>(b.count / 3);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace td
