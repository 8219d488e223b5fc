#pragma once
// The one texture every label's glyphs are drawn from: white texels whose alpha is the glyph's
// coverage, packed in shelves, each glyph with a transparent texel around it so that filtering a
// scaled label never reaches its neighbour. The page starts small and doubles up to a limit; when
// that is full it starts afresh as a new page (runs made from the old one keep it alive and notice).
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/render/draw_list.h"

namespace td {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int firstSize = 512, int maxSize = 2048);

  // Copies a coverage image (one byte a pixel, `pitch` bytes a row) in; returns its cell (x, y, width,
  // height in texels, the margin included). Empty when the image is larger than a whole page.
  std::optional<glm::ivec4> Add(const unsigned char* coverage, int width, int rows, int pitch);
  const std::shared_ptr<Bitmap>& page() const { return current; }
  // How often the page was started afresh: cells handed out before are gone.
  int restarts() const { return restartCount; }

 private:
  void Grow();
  void Restart();
  int firstSize, maxSize;
  std::shared_ptr<Bitmap> current;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  int restartCount = 0;
};

}  // namespace td
