#include <gtest/gtest.h>

#include "engine/ui/text_renderer.h"
#include "tests/engine/render/gl_fixture.h"

namespace td::test {
namespace {

// The overlay draws straight onto the window; read it back after a frame's render.
class OverlayTest : public GlTest {
 protected:
  std::shared_ptr<Bitmap> Draw(const DrawList& list) {
    renderer->SubmitOverlay(list);
    renderer->Render();
    return renderer->ReadScreen();
  }
  static DrawCommand Rect(glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    DrawCommand c;
    c.transform = glm::mat3(1.0f);
    c.transform[2] = glm::vec3(at, 1);
    c.size = size;
    c.color = color;
    return c;
  }
  static glm::ivec4 Px(const Bitmap& b, int x, int y) { return glm::ivec4(b.At(x, y)); }
};

TEST_F(OverlayTest, ShapesLandInWindowPixelsWithRoundedCornersAndClipping) {
  DrawList list;
  list.windowSize = {64, 64};
  DrawCommand panel = Rect({8, 8}, {48, 24}, {1, 0, 0, 1});
  panel.cornerRadius = 10;
  list.commands.push_back(panel);
  DrawCommand clipped = Rect({0, 40}, {64, 16}, {0, 1, 0, 1});
  clipped.clip = true;
  clipped.clipRect = {0, 0, 32, 64};
  list.commands.push_back(clipped);
  auto px = Draw(list);
  EXPECT_EQ(Px(*px, 32, 20), glm::ivec4(255, 0, 0, 255)) << "inside the panel, top-left origin";
  EXPECT_EQ(Px(*px, 9, 9).r, 0) << "the rounded corner is cut away";
  EXPECT_EQ(Px(*px, 32, 4).r, 0) << "above the panel";
  EXPECT_EQ(Px(*px, 16, 48), glm::ivec4(0, 255, 0, 255));
  EXPECT_EQ(Px(*px, 48, 48).g, 0) << "outside the clip rect";
}

TEST_F(OverlayTest, CommandsThatCannotShowAreNotDrawnButABorderAloneIs) {
  DrawList list;
  list.windowSize = {64, 64};
  list.commands.push_back(Rect({8, 8}, {16, 16}, {1, 0, 0, 1}));
  list.commands.push_back(Rect({0, 0}, {64, 64}, {1, 1, 1, 0}));      // fully transparent
  DrawCommand glow = Rect({0, 0}, {64, 64}, {1, 1, 1, 0});
  glow.additive = true;
  list.commands.push_back(glow);                                       // a glow at alpha 0
  DrawCommand outside = Rect({100, 8}, {20, 20}, {0, 0, 1, 1});
  outside.softness = 6;
  list.commands.push_back(outside);                                    // right of the window, soft edge too
  DrawCommand clippedAway = Rect({40, 40}, {10, 10}, {0, 0, 1, 1});
  clippedAway.clip = true;
  clippedAway.clipRect = {0, 0, 32, 32};
  list.commands.push_back(clippedAway);                                // outside its clip rectangle
  DrawCommand frame = Rect({32, 8}, {20, 20}, {0, 0, 0, 0});
  frame.borderWidth = 3;
  frame.borderColor = {0, 1, 0, 1};
  list.commands.push_back(frame);                                      // transparent fill, opaque border
  auto px = Draw(list);
  EXPECT_EQ(renderer->stats().triangles, 2 + 8) << "the red square and the green frame's four sides only";
  EXPECT_EQ(Px(*px, 16, 16), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(Px(*px, 33, 18).g, 255) << "the border shows";
  EXPECT_EQ(Px(*px, 4, 40), glm::ivec4(0, 0, 0, 255)) << "the transparent layers leave the window as it was";
}

TEST_F(OverlayTest, QuadsCoverOnlyWhatCanShow) {
  struct Case {
    const char* what;
    DrawCommand command;
    int64_t pixels;
  };
  DrawCommand soft = Rect({16, 16}, {32, 32}, {1, 1, 1, 1});
  soft.softness = 8;  // alpha reaches 4 px out: the quad goes half a pixel further
  DrawCommand huge = Rect({-100, -100}, {400, 400}, {1, 1, 1, 1});
  huge.softness = 40;
  DrawCommand clipped = Rect({0, 0}, {64, 64}, {1, 1, 1, 1});
  clipped.clip = true;
  clipped.clipRect = {0, 0, 32, 64};
  DrawCommand stretched = Rect({8, 28}, {48, 8}, {1, 1, 1, 1});
  stretched.type = DrawCommand::Type::Circle;
  stretched.softness = 2;  // the long axis needs six times the room of the short one, up to 4 px
  DrawCommand quarter = Rect({12, 12}, {40, 40}, {1, 1, 1, 1});
  quarter.type = DrawCommand::Type::Arc;
  quarter.thickness = 4;
  quarter.startAngle = 0;
  quarter.endAngle = 90;  // the top right quarter: the box around it, 20 x 20 and the pads, short of
                          // the corner inside the ring
  DrawCommand ring = quarter;
  ring.type = DrawCommand::Type::Circle;  // the square inside the ring's inner edge is left out
  DrawCommand frame = Rect({10, 10}, {40, 40}, {0, 0, 0, 0});
  frame.borderWidth = 6;
  frame.borderColor = {1, 1, 1, 1};
  frame.softness = 4;  // a glow drawn as a soft border: its inside is left out
  const Case cases[] = {{"a plain square", Rect({10, 10}, {20, 20}, {1, 0, 0, 1}), 506},  // 20 + 2 x 1.25, squared
                        {"a soft edge", soft, 41 * 41},
                        {"larger than the window", huge, 64 * 64},
                        {"clipped", clipped, 32 * 64},
                        {"a flat ellipse", stretched, 56 * 11},
                        {"a quarter of a ring", quarter, 506 - 137},
                        {"a ring", ring, 1806 - 435},  // 42.5 squared less (2 x (20 - 5.25) / sqrt 2) squared
                        {"a frame", frame, 45 * 45 - 23 * 23}};
  for (const Case& c : cases) {
    DrawList list;
    list.windowSize = {64, 64};
    list.commands.push_back(c.command);
    Draw(list);
    EXPECT_NEAR(static_cast<double>(renderer->stats().overlayPixels), static_cast<double>(c.pixels), 2) << c.what;
  }
  // The soft edge still fades out all the way to the quad's border.
  DrawList list;
  list.windowSize = {64, 64};
  list.commands.push_back(soft);
  auto px = Draw(list);
  EXPECT_GT(Px(*px, 12, 32).r, 0) << "3.5 px out: still a little light";
  EXPECT_EQ(Px(*px, 11, 32).r, 0);
  // What is left out never showed: the shapes keep every lit pixel.
  struct Spot {
    const char* what;
    DrawCommand command;
    glm::ivec2 at;
    bool lit;
  };
  const Spot spots[] = {{"on the quarter", quarter, {44, 19}, true},      {"the next quarter", quarter, {19, 19}, false},
                        {"on the ring", ring, {14, 32}, true},            {"inside the ring", ring, {32, 32}, false},
                        {"the frame's soft inner edge", frame, {17, 32}, true}, {"inside the frame", frame, {32, 32}, false}};
  for (const Spot& s : spots) {
    list.commands = {s.command};
    px = Draw(list);
    EXPECT_EQ(Px(*px, s.at.x, s.at.y).r > 0, s.lit) << s.what;
  }
}

TEST_F(OverlayTest, LabelsInARowAreOneDrawAndLandWhereTheirPicturesWould) {
  TextRenderer& tr = TextRenderer::Get();
  ASSERT_TRUE(tr.available());
  TextStyle style;
  style.pixelSize = 15;
  DrawList glyphs, pictures;
  glyphs.windowSize = pictures.windowSize = {64, 64};
  int row = 2;
  for (const char* text : {"Go!", "<b>88</b> mph", "Ready"}) {
    const TextLayout layout = tr.Layout(text, style);
    DrawCommand c = Rect({3, row}, {0, 0}, {1, 0.5f, 0, 1});
    c.type = DrawCommand::Type::Image;
    c.glyphs = tr.Glyphs(layout, style);
    c.bitmap = tr.glyphAtlas();
    c.size = c.glyphs->size;
    glyphs.commands.push_back(c);
    c.glyphs.reset();
    c.bitmap = tr.Rasterize(layout, style);
    pictures.commands.push_back(c);
    row += 20;
  }
  const auto fromAtlas = Draw(glyphs);
  EXPECT_EQ(renderer->stats().overlayDrawCalls, 1);
  const auto fromPictures = Draw(pictures);
  EXPECT_EQ(renderer->stats().overlayDrawCalls, 3);
  int lit = 0, worst = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const glm::ivec4 d = glm::abs(Px(*fromAtlas, x, y) - Px(*fromPictures, x, y));
      worst = std::max({worst, d.r, d.g, d.b});
      lit += Px(*fromPictures, x, y).r > 128;
    }
  EXPECT_GT(lit, 60);
  EXPECT_LE(worst, 1);
}

TEST_F(OverlayTest, BitmapsUploadOncePerVersionAndAreDroppedWithTheirLastReference) {
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = 2;
  bmp->height = 2;
  bmp->pixels.assign(16, 255);
  for (int i = 0; i < 4; ++i) bmp->pixels[i * 4 + 1] = bmp->pixels[i * 4 + 2] = 0;  // red
  DrawList list;
  list.windowSize = {64, 64};
  DrawCommand img = Rect({0, 0}, {64, 64}, {1, 1, 1, 1});
  img.type = DrawCommand::Type::Image;
  img.bitmap = bmp;
  list.commands.push_back(img);
  list.commands.push_back(img);  // the same picture twice in one frame

  auto px = Draw(list);
  EXPECT_EQ(Px(*px, 32, 32), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(renderer->stats().textureUploads, 1);
  Draw(list);
  EXPECT_EQ(renderer->stats().textureUploads, 0) << "unchanged: no new upload";

  for (int i = 0; i < 4; ++i) bmp->pixels[i * 4] = 0, bmp->pixels[i * 4 + 2] = 255;  // now blue
  ++bmp->version;
  px = Draw(list);
  EXPECT_EQ(renderer->stats().textureUploads, 1);
  EXPECT_EQ(Px(*px, 32, 32), glm::ivec4(0, 0, 255, 255));

  EXPECT_EQ(renderer->gpuTextureCount(), 1);
  list.Clear();
  img.bitmap.reset();
  bmp.reset();
  engine->Step();  // the frame's end sweeps what nobody holds
  EXPECT_EQ(renderer->gpuTextureCount(), 0);
}

TEST_F(OverlayTest, MarkedRowsAreTheOnlyOnesSentAgainUntilTheSizeChanges) {
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = 2;
  bmp->height = 2;
  bmp->linearFilter = false;
  bmp->pixels.assign(16, 255);
  auto paint = [&](int row, glm::u8vec4 c) {
    for (int x = 0; x < bmp->width; ++x)
      for (int k = 0; k < 4; ++k) bmp->pixels[(static_cast<size_t>(row) * bmp->width + x) * 4 + k] = c[k];
  };
  const glm::u8vec4 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  paint(0, red);
  paint(1, red);
  DrawList list;
  list.windowSize = {64, 64};
  DrawCommand img = Rect({0, 0}, {64, 64}, {1, 1, 1, 1});
  img.type = DrawCommand::Type::Image;
  img.bitmap = bmp;
  list.commands.push_back(img);
  Draw(list);

  // Both rows change, only the bottom one is marked: the texture takes the bottom row alone.
  paint(0, blue);
  paint(1, green);
  bmp->MarkRows(1, 2);
  auto px = Draw(list);
  EXPECT_EQ(renderer->stats().textureUploads, 1);
  EXPECT_EQ(Px(*px, 32, 16), glm::ivec4(255, 0, 0, 255)) << "the unmarked row is as it was sent";
  EXPECT_EQ(Px(*px, 32, 48), glm::ivec4(0, 255, 0, 255));

  // Marks made between two sends add up; a new size sends everything whatever was marked.
  bmp->MarkRows(0, 1);
  bmp->height = 4;
  bmp->pixels.resize(32, 0);
  paint(2, blue);
  paint(3, blue);
  bmp->MarkRows(3, 4);
  px = Draw(list);
  EXPECT_EQ(Px(*px, 32, 8), glm::ivec4(0, 0, 255, 255));
  EXPECT_EQ(Px(*px, 32, 24), glm::ivec4(0, 255, 0, 255));
  EXPECT_EQ(Px(*px, 32, 40), glm::ivec4(0, 0, 255, 255));
}

}  // namespace
}  // namespace td::test
