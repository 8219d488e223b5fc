/*
 * Checks that a bitmap holds enough pixels for its size, then has stb_image_write encode it to
 * disk.
 */
#include "engine/render/png.h"

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace td {

bool WritePng(const std::string& path, const Bitmap& bitmap) {
  // Widening to size_t first keeps the product from overflowing int; a short buffer would be read
  // past its end.
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * bitmap.height * 4) {
    Log::Error("Cannot write " + path + ": the picture is empty");
    return false;
  }
  if (!stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 4, bitmap.pixels.data(), bitmap.width * 4)) {
    Log::Error("Cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace td
