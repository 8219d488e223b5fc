/*
 * Hands out cells of a square page from left to right along shelves, each shelf as deep as its
 * tallest cell. Add drives the rest: it opens a new shelf, grows the page or starts another until
 * the cell fits, then writes the coverage. The shelf cursor has to describe the current page, so
 * growing keeps it and restarting zeroes it.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace td {
namespace {
std::shared_ptr<Bitmap> BlankPage(int size) {
  auto page = std::make_shared<Bitmap>();
  page->width = page->height = size;
  page->pixels.assign(static_cast<size_t>(size) * size * 4, 0);
  // White even where clear, so filtering at a glyph's edge blends alpha alone and brings in no
  // dark colour.
  for (size_t i = 0; i < page->pixels.size(); i += 4) page->pixels[i] = page->pixels[i + 1] = page->pixels[i + 2] = 255;
  page->version = 1;
  return page;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int firstSize, int maxSize)
    : firstSize(firstSize), maxSize(std::max(firstSize, maxSize)), current(BlankPage(firstSize)) {}

void GlyphAtlas::Grow() {
  // Twice as wide and tall, the old texels kept where they were so that cells stay valid.
  const int size = current->width * 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4, 0);
  for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
  const size_t oldRow = static_cast<size_t>(current->width) * 4;
  for (int y = 0; y < current->height; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * size * 4], &current->pixels[y * oldRow], oldRow);
  current->pixels.swap(pixels);
  current->width = current->height = size;
  ++current->version;
}

void GlyphAtlas::Restart() {
  current = BlankPage(firstSize);
  shelfX = shelfY = shelfHeight = 0;
  ++restartCount;
}

std::optional<glm::ivec4> GlyphAtlas::Add(const unsigned char* coverage, int width, int rows, int pitch) {
  const int w = width + 2, h = rows + 2;
  if (w > maxSize || h > maxSize) return std::nullopt;
  // Ends because w and h are at most maxSize: an empty page grown that far holds the cell. On a
  // 512 page with shelfX at 490, a 30 wide image needs 32 texels; 522 is too many, so it starts
  // the next shelf.
  for (;;) {
    if (shelfX + w > current->width) {  // next shelf
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (shelfY + h <= current->height && w <= current->width) break;
    if (current->width < maxSize) {
      Grow();
    } else {
      Restart();
    }
  }
  const glm::ivec4 cell(shelfX, shelfY, w, h);
  shelfX += w;
  shelfHeight = std::max(shelfHeight, h);
  for (int y = 0; y < rows; ++y) {
    uint8_t* row = &current->pixels[(static_cast<size_t>(cell.y + 1 + y) * current->width + cell.x + 1) * 4];
    for (int x = 0; x < width; ++x) row[x * 4 + 3] = coverage[static_cast<size_t>(y) * pitch + x];
  }
  current->MarkRows(cell.y, cell.y + h);
  return cell;
}

}  // namespace td
