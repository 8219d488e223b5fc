#pragma once
// One font face at one pixel size, shaped and rasterised the way the string rasteriser (SDL2_ttf)
// does it, so that text drawn glyph by glyph from the atlas matches text rasterised whole, pixel
// for pixel: HarfBuzz shaping without kerning or ligatures, FreeType's light hinting, each glyph's
// image at the floor of its pen position, runs measured from the leftmost ink or the origin to the
// rightmost ink or the pen's end. Plain ASCII skips the shaper (its glyphs do not interact in our
// faces without those features, which a test checks against the shaper for every pair).
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/glyph_atlas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;

namespace td {

class GlyphFace {
 public:
  // `bytes` outlive the face.
  GlyphFace(FT_Library library, const std::vector<unsigned char>& bytes, int pixelSize);
  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;
  bool ok() const { return hb != nullptr; }

  struct Glyph {
    int left = 0, top = 0;       // the image's offset from the pen, pixels (top: above the baseline)
    int width = 0, rows = 0;
    int32_t advance = 0;          // 26.6
    glm::ivec4 cell{0};           // in the atlas, margin included; width 0 when there is no ink
  };
  struct Placed {
    const Glyph* glyph;
    int x;  // the image's left edge from the run's origin, pixels
  };
  struct Run {
    std::vector<Placed> glyphs;
    int minX = 0, maxX = 0;  // extent: width is maxX - minX
  };
  // `out` is reused to spare allocations.
  void Shape(std::string_view text, Run& out);
  int ascent() const { return ascentPixels; }
  // The atlas the glyph images go to; a page started afresh empties this face's glyphs.
  void SetAtlas(GlyphAtlas* a) { atlas = a; }

 private:
  const Glyph& GlyphFor(uint32_t index);
  void Place(Run& out, uint32_t index, int32_t& pen, int32_t offset);
  FT_Face face = nullptr;
  hb_font_t* hb = nullptr;
  hb_buffer_t* buffer = nullptr;
  GlyphAtlas* atlas = nullptr;
  int atlasRestarts = 0;
  int ascentPixels = 0;
  std::array<int32_t, 128> asciiIndex;  // -1: not looked up yet
  std::unordered_map<uint32_t, Glyph> glyphs;
};

}  // namespace td
