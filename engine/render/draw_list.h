#pragma once
// The 2D overlay the UI hands to the renderer each frame: shapes drawn with a signed-distance shader
// and images (labels arrive as glyph runs over the shared glyph atlas). Positions are window pixels, origin at
// the top left, y down. Commands draw in order, later ones on top.
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace td {

// CPU-side RGBA8 pixels, top row first, straight (not premultiplied) alpha. Used as a texture by the
// renderer, which uploads it once per `version` and forgets it when the last reference goes.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
  uint32_t version = 0;         // bump after changing pixels
  bool linearFilter = true;
  // The rows [changedTop, changedBottom) changed since the renderer last sent this bitmap, when the
  // writer said so with MarkRows: a texture of the same size then gets only those rows (the glyph
  // atlas adds a glyph at a time to a page of up to 16 MB). Empty: all of it is sent. A writer that
  // marks rows must mark every change until the next send, or change the size.
  mutable int changedTop = 0, changedBottom = 0;
  void MarkRows(int top, int bottom) {
    if (changedTop == changedBottom) {
      changedTop = top;
      changedBottom = bottom;
    } else {
      changedTop = std::min(changedTop, top);
      changedBottom = std::max(changedBottom, bottom);
    }
    ++version;
  }

  glm::u8vec4 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
};

// A label's text as quads over the glyph atlas, in the text's own pixels (0..size, y down); a command
// drawing it scales them to its size.
struct GlyphRun {
  glm::vec2 size{0.0f};
  struct Quad {
    glm::vec4 rect;  // x0, y0, x1, y1 in the text's pixels
    glm::vec4 cell;  // x0, y0, x1, y1 in atlas texels
  };
  std::vector<Quad> quads;
};

struct DrawCommand {
  enum class Type {
    Rect,    // rounded rectangle (cornerRadius), filled or outlined (thickness > 0)
    Circle,  // ellipse filling the rect, filled or a ring of `thickness`
    Arc,     // part of a ring of `thickness` from startAngle to endAngle (degrees, 0 = right,
             // counter-clockwise on screen)
    Image,   // the bitmap (uv rect of it) filling the rect, tinted by color, with rounded corners
  };
  Type type = Type::Rect;
  // Maps local coordinates (0..size.x, 0..size.y; y down) to window pixels: p = transform * (x, y, 1).
  // It carries position, scale and rotation.
  glm::mat3 transform{1.0f};
  glm::vec2 size{0.0f};
  glm::vec4 color{1.0f};        // sRGB, straight alpha; the top colour when gradient is on
  glm::vec4 colorBottom{1.0f};  // used when gradient is true
  bool gradient = false;        // vertical gradient from color (top) to colorBottom
  float cornerRadius = 0;       // local units
  float thickness = 0;          // 0: filled
  float startAngle = 0, endAngle = 360;
  float softness = 1;           // edge blur in local units (1 ≈ antialiasing; larger for glows, shadows)
  glm::vec4 borderColor{0.0f};
  float borderWidth = 0;
  bool additive = false;        // added to what is below (glows, shines)

  // Image
  std::shared_ptr<const Bitmap> bitmap;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 (v down)
  // Set: `bitmap` is the glyph atlas and the command draws these glyphs, tinted by color, without
  // rounded corners or fill (which ignore it).
  std::shared_ptr<const GlyphRun> glyphs;
  enum class Fill { None, Horizontal, Vertical, Radial360 };
  Fill fillMethod = Fill::None;
  float fillAmount = 1;      // 0..1 of the image shown by fillMethod (left to right, bottom to top,
                             // clockwise from the top)

  bool clip = false;
  glm::vec4 clipRect{0.0f};  // window pixels x0, y0, x1, y1
};

struct DrawList {
  glm::vec2 windowSize{1280, 720};
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace td
