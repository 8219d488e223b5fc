#pragma once
// Text layout and rasterisation with the DejaVu Sans faces (regular and bold): `<b>` rich text, word
// wrapping, alignment and line counts. Works without a window. Labels draw from one glyph atlas
// (each glyph rasterised once per face and size); pictures that paint text in (HUD art, signs) get
// it rasterised whole by SDL2_ttf, white on transparent, tinted by whoever draws it. Both place the
// same glyphs at the same pixels.
//
// One renderer serves the whole process: each font file is read once into memory, and each face and
// size is opened once from those bytes and kept, so a scene built again (every race) opens nothing.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/glyph_face.h"

typedef struct _TTF_Font TTF_Font;

namespace td {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;       // bold everywhere (`<b>` makes parts bold)
  bool richText = true;    // `<b>` and `</b>` are tags, not text
  float wrapWidth = 0;     // pixels; 0: no wrapping
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1;   // times the font's line height
};

struct TextRun {
  std::string text;
  bool bold = false;
  float x = 0;      // pixels from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0;  // pixels between baselines
  float width = 0;       // widest line
  float height = 0;
};

class TextRenderer {
 public:
  static TextRenderer& Get();
  ~TextRenderer();

  TextLayout Layout(std::string_view text, const TextStyle& style);
  // White glyphs on transparent, `layout` aligned inside its own width.
  std::shared_ptr<Bitmap> Rasterize(const TextLayout& layout, const TextStyle& style);
  // The same text as quads over glyphAtlas(), in the pixels Rasterize's bitmap would have.
  std::shared_ptr<const GlyphRun> Glyphs(const TextLayout& layout, const TextStyle& style);
  // The atlas page glyph runs are made on now; a run made on another page is out of date.
  const std::shared_ptr<Bitmap>& glyphAtlas() const { return atlas.page(); }
  float MeasureWidth(std::string_view text, int pixelSize, bool bold);
  // False when SDL2_ttf or the fonts could not be loaded (an error line was written once).
  bool available();

  // What this process has opened so far.
  struct Opens {
    int filesRead = 0;    // font files read from disk
    int sizesOpened = 0;  // faces opened at a size, from the bytes read
  };
  Opens opens() const { return opened; }

 private:
  TextRenderer();
  TTF_Font* Font(int pixelSize, bool bold);
  GlyphFace* Face(int pixelSize, bool bold);
  std::shared_ptr<const GlyphRun> GlyphsOnce(const TextLayout& layout, const TextStyle& style);
  // The font file's bytes, read on first use; nullptr when it cannot be read.
  const std::vector<unsigned char>* FontFile(bool bold);
  bool initialised = false;
  bool failed = false;
  Opens opened;
  std::array<std::vector<unsigned char>, 2> files;  // regular, bold; the open faces read from them
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  FT_Library freetype = nullptr;
  GlyphAtlas atlas;
  std::map<std::pair<int, bool>, std::unique_ptr<GlyphFace>> faces;
  GlyphFace::Run shaped;  // reused by every measure
};

// Splits rich text into (text, bold) pieces. Only `<b>` and `</b>` are tags.
std::vector<std::pair<std::string, bool>> ParseRichText(std::string_view text, bool richText, bool bold);

}  // namespace td
