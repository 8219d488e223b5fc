#pragma once
// PNG files of bitmaps (screenshots, exported thumbnails).
#include <string>

#include "engine/render/draw_list.h"

namespace td {

// Writes the bitmap as an RGBA PNG; false (and an error line) when it cannot.
bool WritePng(const std::string& path, const Bitmap& bitmap);

}  // namespace td
