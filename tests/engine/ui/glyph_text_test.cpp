/*
 * Checks that text drawn glyph by glyph from a shared atlas equals text rasterised as a whole
 * string, in pixels and in width, and that the atlas caches and grows as its users rely on. The
 * renderer tests lay text out, turn the layout into a glyph run and look at the atlas afterwards,
 * because making a run can add glyphs to it. The last test works on a small atlas of its own, so
 * the shared one does not affect its counts.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_renderer.h"

namespace td::test {
namespace {

// The alpha a glyph run paints, composed on the CPU from the atlas the way the string rasteriser
// combines overlapping glyphs.
std::vector<uint8_t> Compose(const GlyphRun& run, const Bitmap& atlas) {
  const int w = static_cast<int>(run.size.x), h = static_cast<int>(run.size.y);
  std::vector<uint8_t> alpha(static_cast<size_t>(w) * h, 0);
  // A quad's cell holds the corners of its box in the atlas, x and y to z and w, while rect.x and
  // rect.y place that box in the run.
  for (const GlyphRun::Quad& q : run.quads)
    for (int y = 0; y < q.cell.w - q.cell.y; ++y)
      for (int x = 0; x < q.cell.z - q.cell.x; ++x) {
        const int tx = static_cast<int>(q.rect.x) + x, ty = static_cast<int>(q.rect.y) + y;
        // Boxes may reach past the run's edge, and those pixels have no place in the buffer.
        if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
        // Overlaps are merged with a bitwise OR, so 200 over 100 gives 236; a sum of 300 would
        // wrap to 44 in a byte.
        alpha[static_cast<size_t>(ty) * w + tx] |= atlas.At(static_cast<int>(q.cell.x) + x, static_cast<int>(q.cell.y) + y).a;
      }
  return alpha;
}

TEST(GlyphText, LabelsDrawnFromTheAtlasMatchTheTextRasterisedWhole) {
  TextRenderer& tr = TextRenderer::Get();
  ASSERT_TRUE(tr.available());
  struct Case {
    const char* text;
    int size;
    bool bold;
    float wrap;
    TextAlign align;
  };
  const Case cases[] = {
      {"Perfect Shift", 53, true, 0, TextAlign::Center},
      {"AVATAR To Yes, jy Tj", 17, false, 0, TextAlign::Left},          // overhangs left and below
      {"Win <b>500</b> cash!", 27, false, 0, TextAlign::Left},          // runs of both weights
      {"Have you seen that you can change the color of the car?", 24, false, 260, TextAlign::Center},
      {"Café — ½ mile, 12.35 s", 31, false, 0, TextAlign::Right},       // through the shaper
      {"0123456789 MPH", 12, true, 0, TextAlign::Left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle style;
    style.pixelSize = c.size;
    style.bold = c.bold;
    style.wrapWidth = c.wrap;
    style.align = c.align;
    const TextLayout layout = tr.Layout(c.text, style);
    const auto whole = tr.Rasterize(layout, style);
    const auto run = tr.Glyphs(layout, style);
    // Must hold before the pixel loop, which indexes the composed buffer with the whole image's
    // width and height.
    ASSERT_EQ(run->size, glm::vec2(whole->width, whole->height));
    const std::vector<uint8_t> alpha = Compose(*run, *tr.glyphAtlas());
    int differ = 0, inked = 0;
    for (int y = 0; y < whole->height; ++y)
      for (int x = 0; x < whole->width; ++x) {
        inked += whole->At(x, y).a > 0;
        differ += whole->At(x, y).a != alpha[static_cast<size_t>(y) * whole->width + x];
      }
    // Two blank images would also differ nowhere, so some ink is required first.
    EXPECT_GT(inked, 50);
    EXPECT_EQ(differ, 0);
  }
}

TEST(GlyphText, WidthsAreTheStringRasterisersForEveryPairOfCharacters) {
  TextRenderer& tr = TextRenderer::Get();
  ASSERT_TRUE(tr.available());
  for (const bool bold : {false, true}) {
    TTF_Font* reference = TTF_OpenFont(bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       23);
    ASSERT_NE(reference, nullptr);
    TTF_SetFontHinting(reference, TTF_HINTING_LIGHT);
    int mismatches = 0;
    std::string first;
    // Space to '~' is 95 characters, so 9025 pairs are measured per weight. Pairs rather than
    // single characters bring kerning into the comparison.
    for (char a = ' '; a <= '~'; ++a)
      for (char b = ' '; b <= '~'; ++b) {
        const std::string pair{a, b};
        int w = 0, h = 0;
        TTF_SizeUTF8(reference, pair.c_str(), &w, &h);
        // The counter only advances on a mismatch, so the first failing pair is the one kept for
        // the message.
        if (tr.MeasureWidth(pair, 23, bold) != static_cast<float>(w) && mismatches++ == 0) first = pair;
      }
    TTF_CloseFont(reference);
    EXPECT_EQ(mismatches, 0) << (bold ? "bold" : "regular") << ", first: '" << first << "'";
  }
}

TEST(GlyphText, EachGlyphIsRasterisedOncePerSize) {
  TextRenderer& tr = TextRenderer::Get();
  ASSERT_TRUE(tr.available());
  TextStyle style;
  style.pixelSize = 41;
  tr.Glyphs(tr.Layout("1234567890", style), style);
  // Taken after all ten digits are drawn, so the strings below, made of digits only, have nothing
  // to add.
  const uint32_t version = tr.glyphAtlas()->version;
  for (const char* speed : {"88", "120", "7", "3069"}) tr.Glyphs(tr.Layout(speed, style), style);
  EXPECT_EQ(tr.glyphAtlas()->version, version) << "digits drawn before: nothing new in the atlas";
  style.pixelSize = 42;
  tr.Glyphs(tr.Layout("88", style), style);
  EXPECT_NE(tr.glyphAtlas()->version, version) << "another size has glyphs of its own";
}

TEST(GlyphText, TheAtlasGrowsKeepingItsCellsThenStartsAfresh) {
  GlyphAtlas atlas(16, 32);
  const std::vector<unsigned char> ink(10 * 10, 200);
  // The returned cell includes the margin, so the ink begins one pixel in from its corner and a
  // cell is at least 11 pixels wide. Two need 22, more than the 16 available.
  const auto first = atlas.Add(ink.data(), 10, 10, 10);
  ASSERT_TRUE(first);
  EXPECT_EQ(atlas.page()->At(first->x + 1, first->y + 1).a, 200);
  EXPECT_EQ(atlas.page()->At(first->x, first->y).a, 0) << "a transparent margin";
  const auto grown = atlas.Add(ink.data(), 10, 10, 10);  // no room left in 16 x 16
  ASSERT_TRUE(grown);
  EXPECT_EQ(atlas.page()->width, 32);
  EXPECT_EQ(atlas.page()->At(first->x + 5, first->y + 5).a, 200) << "the first glyph stayed put";
  EXPECT_EQ(atlas.restarts(), 0);
  // Held across the restart so the old page can be compared with the new one and read again.
  const auto full = atlas.page();
  // A 32 pixel page takes at most two cells each way, since three need 33. Two of its four places
  // are used, so the third glyph here is the one that forces the restart.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(atlas.Add(ink.data(), 10, 10, 10));
  EXPECT_EQ(atlas.restarts(), 1);
  EXPECT_NE(atlas.page(), full) << "a new page; runs on the old one keep it";
  EXPECT_EQ(full->At(first->x + 5, first->y + 5).a, 200);
  EXPECT_FALSE(atlas.Add(ink.data(), 10, 40, 10)) << "taller than a whole page";
}

}  // namespace
}  // namespace td::test
