/*
 * Turns text into a run of placed glyphs. Shape picks the glyph indices and Place sets each at the
 * pen through GlyphFor, which rasterises a glyph the first time and keeps it for later runs. A run
 * points into that store, so its glyph pointers last only until Shape empties the store after an
 * atlas restart. Pen positions are in 26.6 fixed point, 64 units to a pixel.
 */
#include "engine/ui/glyph_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

namespace td {
namespace {
constexpr int32_t kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
// Masking off the low six bits rounds down for negatives too: -1 becomes -64 and then -1, where a
// plain division would give 0.
int Floor26(int32_t v) { return (v & -64) / 64; }
int Ceil26(int32_t v) { return Floor26(v + 63); }
}  // namespace

GlyphFace::GlyphFace(FT_Library library, const std::vector<unsigned char>& bytes, int pixelSize) {
  asciiIndex.fill(-1);
  if (!library || bytes.empty() ||
      FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
    face = nullptr;
    return;
  }
  // With no resolution given FreeType assumes 72 dpi, so a point is a pixel. The size is set
  // before the HarfBuzz font is made, which takes its scale from the face; on failure hb stays
  // null and Shape returns empty runs.
  if (FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0) != 0) return;
  ascentPixels = Ceil26(static_cast<int32_t>(FT_MulFix(face->ascender, face->size->metrics.y_scale)));
  hb = hb_ft_font_create_referenced(face);
  hb_ft_font_set_load_flags(hb, kLoadFlags);
  buffer = hb_buffer_create();
}

GlyphFace::~GlyphFace() {
  if (buffer) hb_buffer_destroy(buffer);
  if (hb) hb_font_destroy(hb);  // holds the last reference to the face
  else if (face) FT_Done_Face(face);
}

const GlyphFace::Glyph& GlyphFace::GlyphFor(uint32_t index) {
  auto it = glyphs.find(index);
  if (it != glyphs.end()) return it->second;
  Glyph g;
  g.advance = hb_font_get_glyph_h_advance(hb, index);
  // A glyph that fails to load or render is still stored, with its advance and no cell, so it
  // keeps its space and is not tried again.
  if (FT_Load_Glyph(face, index, kLoadFlags) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    if (atlas && g.width > 0 && g.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.pitch > 0) {
      if (const auto cell = atlas->Add(bm.buffer, g.width, g.rows, bm.pitch)) g.cell = *cell;
    }
  }
  return glyphs.emplace(index, g).first->second;
}

void GlyphFace::Place(Run& out, uint32_t index, int32_t& pen, int32_t offset) {
  const Glyph& g = GlyphFor(index);
  // With pen 100, offset 0 and left 2 the image starts at floor(1.56) + 2 = 3. The offset shifts
  // this image only; the pen moves on by the advance alone.
  const int x = Floor26(pen + offset) + g.left;
  out.glyphs.push_back({&g, x});
  out.minX = std::min(out.minX, x);
  out.maxX = std::max(out.maxX, x + g.width);
  pen += g.advance;
}

void GlyphFace::Shape(std::string_view text, Run& out) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    out.glyphs.clear();
    out.minX = out.maxX = 0;
    if (!hb || text.empty()) return;
    if (atlas && atlas->restarts() != atlasRestarts) {
      glyphs.clear();  // their cells were on the page that is gone
      atlasRestarts = atlas->restarts();
    }
    int32_t pen = 0;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and pass
    // for ASCII.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    if (ascii) {
      for (const char c : text) {
        int32_t& index = asciiIndex[static_cast<unsigned char>(c)];
        if (index < 0) index = static_cast<int32_t>(FT_Get_Char_Index(face, static_cast<FT_ULong>(c)));
        Place(out, static_cast<uint32_t>(index), pen, 0);
      }
    } else {
      static const hb_feature_t kPlain[] = {{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                            {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(hb, buffer, kPlain, 2);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned i = 0; i < count; ++i) {
        const int32_t before = pen;
        Place(out, info[i].codepoint, pen, pos[i].x_offset);
        pen = before + pos[i].x_advance;  // the shaper's advance, which may differ from the glyph's own
      }
    }
    out.maxX = std::max(out.maxX, Floor26(pen));
    if (!atlas || atlas->restarts() == atlasRestarts) return;
    // The page filled up half way through: shape again so that every glyph is on the new page.
  }
}

}  // namespace td
