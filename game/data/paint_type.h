#pragma once
// The kinds of paint, stored as int.
#include <optional>
#include <string>

namespace td {

enum class PaintType : int { Solid = 0, Pearl = 1, Metallic = 2, Matte = 3 };

const char* PaintTypeName(PaintType type);
std::optional<PaintType> ParsePaintType(const std::string& name);

}  // namespace td
