/*
 * Converts paint kinds to names and back; parsing compares against PaintTypeName, so both
 * directions share one spelling.
 */
#include "game/data/paint_type.h"

namespace td {

const char* PaintTypeName(PaintType type) {
  switch (type) {
    case PaintType::Solid: return "Solid";
    case PaintType::Pearl: return "Pearl";
    case PaintType::Metallic: return "Metallic";
    case PaintType::Matte: return "Matte";
  }
  // Reached only by a value outside the enum.
  return "Solid";
}

std::optional<PaintType> ParsePaintType(const std::string& name) {
  for (PaintType t : {PaintType::Solid, PaintType::Pearl, PaintType::Metallic, PaintType::Matte})
    if (name == PaintTypeName(t)) return t;
  return std::nullopt;
}

}  // namespace td
