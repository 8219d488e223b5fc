/*
 * Builds paint materials from a kind, a colour and optional surface values, answers lookups by
 * shader property name, and parses hex colour text. Create takes the kind's surface from SurfaceOf
 * and lets given values override it one by one.
 */
#include "game/data/paint_material.h"

#include <cstdlib>

namespace td {

namespace {
struct Surface {
  float metallic, smoothness, clearCoat;
};
Surface SurfaceOf(PaintType type) {
  switch (type) {
    case PaintType::Pearl: return {0.35f, 0.9f, 1.0f};
    case PaintType::Metallic: return {0.85f, 0.75f, 0.6f};
    case PaintType::Matte: return {0.0f, 0.12f, 0.0f};
    // Solid shares the return below with any value outside the enum.
    case PaintType::Solid: break;
  }
  return {0.0f, 0.6f, 0.5f};
}
}  // namespace

glm::vec4 PaintMaterial::GetColor(const std::string& property) const {
  return property == colorProperty ? color : glm::vec4(1.0f);
}

float PaintMaterial::GetFloat(const std::string& property) const {
  if (property == metallicProperty) return metallic;
  if (property == smoothnessProperty) return smoothness;
  if (property == clearCoatProperty) return clearCoat;
  return 0;
}

std::shared_ptr<PaintMaterial> PaintMaterial::Create(std::string name, PaintType type, glm::vec4 color,
                                                     std::optional<float> metallic,
                                                     std::optional<float> smoothness,
                                                     std::optional<float> clearCoat) {
  auto p = std::make_shared<PaintMaterial>();
  const Surface s = SurfaceOf(type);
  p->name = std::move(name);
  p->paintType = type;
  p->color = color;
  // An explicit 0 counts as given. A Pearl paint with only smoothness 0.5 given keeps metallic
  // 0.35 and clear coat 1.0.
  p->metallic = metallic.value_or(s.metallic);
  p->smoothness = smoothness.value_or(s.smoothness);
  p->clearCoat = clearCoat.value_or(s.clearCoat);
  return p;
}

std::optional<glm::vec4> ParseHexColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Starts opaque white, so the six-digit form keeps alpha 1.
  glm::vec4 c{1.0f};
  // Steps over the digit pairs after '#': "#FF8000" gives 255, 128 and 0, stored as 1.0, about
  // 0.502 and 0.
  for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const std::string pair = text.substr(i, 2);
    char* end = nullptr;
    const long v = std::strtol(pair.c_str(), &end, 16);
    // A pair such as "1G" stops the parse after one character and rejects the whole text.
    if (end != pair.c_str() + 2) return std::nullopt;
    c[static_cast<int>(k)] = static_cast<float>(v) / 255.0f;
  }
  return c;
}

}  // namespace td
