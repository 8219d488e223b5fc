/*
 * Turns a string into measured lines, then into either a white bitmap or quads over the glyph
 * atlas. Layout splits the text into weighted pieces, wraps them and records each run's x and
 * width. Rasterize and Glyphs both take that result and need the style it was made with, since
 * they read the pixel size and alignment from it again. Fonts and faces open on first use and stay
 * cached by clamped size and weight. Measuring and glyph placement share the scratch member
 * `shaped`, so a new Shape call overwrites the previous result.
 */
#include "engine/ui/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace td {

namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Where line `li` starts in a text's picture, one pixel of margin round it: the rasterised text and
// the glyph quads must agree to the pixel.
std::pair<float, int> LineOrigin(const TextLayout& layout, const TextStyle& style, size_t li) {
  const TextLine& line = layout.lines[li];
  float offset = 1;
  // In a layout 200 wide, a line of 120 starts at 1 + 40 = 41 when centred and at 1 + 80 = 81 when
  // right-aligned.
  if (style.align == TextAlign::Center) offset += (layout.width - line.width) * 0.5f;
  if (style.align == TextAlign::Right) offset += layout.width - line.width;
  return {offset, 1 + static_cast<int>(std::round(layout.lineHeight * static_cast<float>(li)))};
}

struct Piece {
  std::string text;
  bool bold;
  bool space;
  bool newline;
};

// Words, runs of spaces and line breaks, each with its weight.
std::vector<Piece> SplitPieces(const std::vector<std::pair<std::string, bool>>& spans) {
  std::vector<Piece> out;
  for (const auto& [text, bold] : spans) {
    size_t i = 0;
    while (i < text.size()) {
      // Each break is a piece of its own, so two in a row leave an empty line between them.
      if (text[i] == '\n') {
        out.push_back({"", bold, false, true});
        ++i;
        continue;
      }
      const bool space = text[i] == ' ';
      // The character at i matches its own kind, so j ends past i and the loop moves on. "Go  now"
      // gives "Go", two spaces as one piece, and "now".
      size_t j = i;
      while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
      out.push_back({text.substr(i, j - i), bold, space, false});
      i = j;
    }
  }
  return out;
}
}  // namespace

std::vector<std::pair<std::string, bool>> ParseRichText(std::string_view text, bool richText, bool bold) {
  std::vector<std::pair<std::string, bool>> spans;
  if (!richText) {
    spans.emplace_back(std::string(text), bold);
    return spans;
  }
  int depth = 0;
  std::string current;
  auto flush = [&] {
    // Uses the depth as it stands, so a tag must flush before it changes the depth: "A<b>B</b>C"
    // gives A regular, B bold, C regular. A `<b>` left open holds to the end of the text.
    if (!current.empty()) spans.emplace_back(current, bold || depth > 0);
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 3, "<b>") == 0) {
      flush();
      ++depth;
      i += 3;
    } else if (text.compare(i, 4, "</b>") == 0) {
      flush();
      // A stray closing tag is dropped and cannot push the depth below zero, which would cancel
      // the next `<b>`.
      depth = std::max(0, depth - 1);
      i += 4;
    } else {
      current += text[i++];
    }
  }
  flush();
  return spans;
}

TextRenderer& TextRenderer::Get() {
  static TextRenderer instance;
  return instance;
}

TextRenderer::TextRenderer() = default;

TextRenderer::~TextRenderer() {
  // The faces were made from the FreeType library and go before it; likewise the fonts close
  // before SDL2_ttf shuts down.
  faces.clear();
  if (freetype) FT_Done_FreeType(freetype);
  for (auto& [key, font] : fonts) TTF_CloseFont(font);
  if (initialised) TTF_Quit();
}

bool TextRenderer::available() {
  // Starting is tried once: `failed` stops later calls from trying, and logging, again.
  if (!initialised && !failed) {
    if (TTF_Init() != 0) {
      failed = true;
      Log::Error(std::string("Text: SDL2_ttf did not start: ") + TTF_GetError());
    } else {
      initialised = true;
    }
  }
  return initialised;
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
  if (!available()) return nullptr;
  // Clamped before the key is made, so sizes 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  const char* path = bold ? kBoldFont : kRegularFont;
  const std::vector<unsigned char>* file = FontFile(bold);
  // The stream reads the kept bytes (closing it when the face closes leaves them alone).
  SDL_RWops* stream = file ? SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())) : nullptr;
  TTF_Font* f = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
  if (!f) {
    Log::Error(std::string("Text: cannot open font ") + path + ": " + (file ? TTF_GetError() : "the file cannot be read"));
    // Makes available() false from here on, so later calls return null before they look in
    // `fonts`, and text measures as zero wide.
    failed = true;
    initialised = false;
    return nullptr;
  }
  ++opened.sizesOpened;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts[key] = f;
  return f;
}

const std::vector<unsigned char>* TextRenderer::FontFile(bool bold) {
  // Filled once and not resized afterwards: open fonts keep pointers into these bytes, and a
  // reallocation would leave them dangling.
  std::vector<unsigned char>& bytes = files[bold ? 1 : 0];
  if (bytes.empty()) {
    // One read of the whole file (a character-by-character copy takes twenty times as long).
    std::ifstream in(bold ? kBoldFont : kRegularFont, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the file's size.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      in.seekg(0);
      // A short read counts as no file at all, so no font is opened on partial data.
      if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    }
    ++opened.filesRead;
  }
  return bytes.empty() ? nullptr : &bytes;
}

GlyphFace* TextRenderer::Face(int pixelSize, bool bold) {
  // Opened alongside the SDL2_ttf font, so a font that cannot open leaves both out.
  if (!Font(pixelSize, bold)) return nullptr;
  // The same clamp as in Font, which changed only its own copy of the size.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto key = std::make_pair(pixelSize, bold);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second.get();
  if (!freetype && FT_Init_FreeType(&freetype) != 0) {
    Log::Error("Text: FreeType did not start");
    freetype = nullptr;
  }
  auto face = std::make_unique<GlyphFace>(freetype, *FontFile(bold), pixelSize);
  if (!face->ok()) {
    Log::Error(std::string("Text: cannot shape with ") + (bold ? kBoldFont : kRegularFont));
    face.reset();
  } else {
    face->SetAtlas(&atlas);
  }
  // A face that failed is stored as null, so later calls find the entry and neither retry nor log
  // again.
  return (faces[key] = std::move(face)).get();
}

float TextRenderer::MeasureWidth(std::string_view text, int pixelSize, bool bold) {
  if (text.empty()) return 0;
  GlyphFace* face = Face(pixelSize, bold);
  if (!face) return 0;
  face->Shape(text, shaped);
  // The width is the shaped text's extent from its leftmost to its rightmost x, not a sum over
  // characters.
  return static_cast<float>(shaped.maxX - shaped.minX);
}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style) {
  TextLayout layout;
  TTF_Font* regular = Font(style.pixelSize, false);
  // Without a font the layout still gets a height: size 32 gives 37.44 a line before the spacing
  // factor.
  layout.lineHeight = (regular ? TTF_FontLineSkip(regular) : style.pixelSize * 1.17f) * style.lineSpacing;

  std::vector<Piece> pieces = SplitPieces(ParseRichText(text, style.richText, style.bold));
  layout.lines.emplace_back();
  auto append = [&](TextLine& line, const Piece& p, float w) {
    if (!line.runs.empty() && line.runs.back().bold == p.bold) {
      // A piece of the same weight joins the last run, and the whole run is measured again because
      // shaping across the join can change the width. "Go <b>now</b>" ends as two runs, "Go " and
      // "now", the second starting at the first one's width.
      line.runs.back().text += p.text;
      line.runs.back().width = MeasureWidth(line.runs.back().text, style.pixelSize, p.bold);
    } else {
      line.runs.push_back({p.text, p.bold, line.width, w});
    }
    line.width = line.runs.back().x + line.runs.back().width;
  };
  auto freshWrappedLine = [](const TextLayout& l, const TextStyle& st) {
    return l.lines.back().runs.empty() && l.lines.size() > 1 && st.wrapWidth > 0;
  };
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.newline) {
      layout.lines.emplace_back();
      continue;
    }
    if (p.space) {
      // With wrapping on, spaces that would open any line after the first are dropped, also after
      // an explicit break.
      if (freshWrappedLine(layout, style)) continue;
      append(layout.lines.back(), p, MeasureWidth(p.text, style.pixelSize, p.bold));
      continue;
    }
    // A word may be made of several pieces (a bold run glued to a regular "!"): it wraps as one.
    size_t end = i + 1;
    while (end < pieces.size() && !pieces[end].space && !pieces[end].newline) ++end;
    std::vector<float> widths;
    float wordWidth = 0;
    for (size_t k = i; k < end; ++k) {
      widths.push_back(MeasureWidth(pieces[k].text, style.pixelSize, pieces[k].bold));
      wordWidth += widths.back();
    }
    TextLine& line = layout.lines.back();
    // The half pixel absorbs rounding: with a limit of 200, a line of 150 takes a word of 50.4 but
    // not one of 51. A word on an empty line is not moved, so one wider than the limit overflows
    // on its own line.
    if (style.wrapWidth > 0 && !line.runs.empty() && line.width + wordWidth > style.wrapWidth + 0.5f) {
      // Trailing spaces do not count towards a wrapped line.
      while (!line.runs.empty()) {
        TextRun& last = line.runs.back();
        const size_t keep = last.text.find_last_not_of(' ');
        // A run of nothing but spaces goes entirely, and the run before it is trimmed next.
        if (keep == std::string::npos) {
          line.runs.pop_back();
          continue;
        }
        last.text.resize(keep + 1);
        last.width = MeasureWidth(last.text, style.pixelSize, last.bold);
        break;
      }
      line.width = line.runs.empty() ? 0 : line.runs.back().x + line.runs.back().width;
      // Growing the vector can move the lines, so `line` must not be used after this; the appends
      // below ask for back() again.
      layout.lines.emplace_back();
    }
    for (size_t k = i; k < end; ++k) append(layout.lines.back(), pieces[k], widths[k - i]);
    // The loop's own ++i then lands on the piece after the word.
    i = end - 1;
  }
  for (const TextLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
  layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
  return layout;
}

std::shared_ptr<Bitmap> TextRenderer::Rasterize(const TextLayout& layout, const TextStyle& style) {
  auto bmp = std::make_shared<Bitmap>();
  // Two extra pixels make the margin on both sides: a width of 100.3 gives 101 + 2 = 103.
  bmp->width = std::max(1, static_cast<int>(std::ceil(layout.width)) + 2);
  bmp->height = std::max(1, static_cast<int>(std::ceil(layout.height)) + 2);
  bmp->pixels.assign(static_cast<size_t>(bmp->width) * bmp->height * 4, 0);
  // Transparent pixels are white too, so filtering at a glyph's edge does not mix in black.
  for (size_t i = 0; i < bmp->pixels.size(); i += 4) bmp->pixels[i] = bmp->pixels[i + 1] = bmp->pixels[i + 2] = 255;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    const TextLine& line = layout.lines[li];
    const auto [offset, y0] = LineOrigin(layout, style, li);
    for (const TextRun& run : line.runs) {
      TTF_Font* f = Font(style.pixelSize, run.bold);
      if (!f || run.text.empty()) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), white);
      if (!s) continue;
      // RGBA32 means the byte order R, G, B, A on any machine, which is why the alpha is read at x
      // * 4 + 3 below.
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (!rgba) continue;
      const int x0 = static_cast<int>(std::round(offset + run.x));
      for (int y = 0; y < rgba->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= bmp->height) continue;
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
          const int tx = x0 + x;
          if (tx < 0 || tx >= bmp->width) continue;
          uint8_t& a = bmp->pixels[(static_cast<size_t>(ty) * bmp->width + tx) * 4 + 3];
          // Where the images of two runs overlap, the stronger coverage stays; a plain copy would
          // let empty pixels erase ink.
          a = std::max(a, row[x * 4 + 3]);
        }
      }
      SDL_FreeSurface(rgba);
    }
  }
  bmp->version = 1;
  return bmp;
}

std::shared_ptr<const GlyphRun> TextRenderer::Glyphs(const TextLayout& layout, const TextStyle& style) {
  const int restartsBefore = atlas.restarts();
  auto run = GlyphsOnce(layout, style);
  // A page started afresh half way leaves the first glyphs on the old one: once more, all on the new
  // (a text too large for a whole page keeps what the second try gives).
  if (atlas.restarts() != restartsBefore) run = GlyphsOnce(layout, style);
  return run;
}

std::shared_ptr<const GlyphRun> TextRenderer::GlyphsOnce(const TextLayout& layout, const TextStyle& style) {
  // Where Rasterize puts each run's image: the run's ink from its leftmost pixel (or its origin),
  // one pixel of margin around the text.
  auto run = std::make_shared<GlyphRun>();
  run->size = {std::max(1, static_cast<int>(std::ceil(layout.width)) + 2),
               std::max(1, static_cast<int>(std::ceil(layout.height)) + 2)};
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    const TextLine& line = layout.lines[li];
    const auto [offset, y0] = LineOrigin(layout, style, li);
    for (const TextRun& r : line.runs) {
      GlyphFace* face = Face(style.pixelSize, r.bold);
      if (!face || r.text.empty()) continue;
      // Fills the shared `shaped`, so nothing in the loop below may measure or shape text.
      face->Shape(r.text, shaped);
      // Puts the run's leftmost x on its rounded pixel. With offset 1, r.x 40.3 and minX -2, x0 is
      // 41 + 2 = 43; a glyph at -2 then starts its cell at 40, the margin pixel before 41.
      const int x0 = static_cast<int>(std::round(offset + r.x)) - shaped.minX;
      const int baseline = y0 + face->ascent();
      for (const GlyphFace::Placed& p : shaped.glyphs) {
        const GlyphFace::Glyph& g = *p.glyph;
        // A cell of zero width has nothing to draw, so it adds no quad.
        if (g.cell.z == 0) continue;
        // The cell's margin comes along, so a scaled label fades out at its glyphs' edges.
        const glm::vec2 at(x0 + p.x - 1, baseline - g.top - 1);
        // Both rectangles are stored as two corners, not corner and size: first the place in the
        // text's picture, then the cell in atlas pixels.
        run->quads.push_back({glm::vec4(at, at + glm::vec2(g.cell.z, g.cell.w)),
                              glm::vec4(g.cell.x, g.cell.y, g.cell.x + g.cell.z, g.cell.y + g.cell.w)});
      }
    }
  }
  return run;
}

}  // namespace td
