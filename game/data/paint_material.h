#pragma once
// A paint material as authored: its name (the paint key a car stores), kind, colour and surface.
// The car model turns it into a render material when it paints a car; everything else (the car
// records, the market, the progress marker's colour) only needs these values, so the catalogue
// does not depend on the renderer.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "game/data/paint_type.h"

namespace td {

class PaintMaterial {
 public:
  // Shader property names, as the renderer's lit shader reads them.
  static constexpr const char* colorProperty = "_BASE_COLOR";
  static constexpr const char* metallicProperty = "_Metallic";
  static constexpr const char* smoothnessProperty = "_Smoothness";
  static constexpr const char* clearCoatProperty = "_ClearCoat";

  std::string name;
  PaintType paintType = PaintType::Solid;
  glm::vec4 color{1.0f};  // sRGB, straight alpha
  float metallic = 0;
  float smoothness = 0.6f;
  float clearCoat = 0.5f;

  // The value of a colour property ("_BASE_COLOR"); opaque white for any other name.
  glm::vec4 GetColor(const std::string& property) const;
  // A float property ("_Metallic", "_Smoothness", "_ClearCoat"); 0 for any other name.
  float GetFloat(const std::string& property) const;

  // A paint of that kind: the kind sets the surface (a matte paint is rough and dull, a metallic one
  // reflects, a pearl one is glossy under a clear coat) unless a value is given.
  static std::shared_ptr<PaintMaterial> Create(std::string name, PaintType type, glm::vec4 color,
                                               std::optional<float> metallic = {},
                                               std::optional<float> smoothness = {},
                                               std::optional<float> clearCoat = {});
};

using PaintMaterialPtr = std::shared_ptr<const PaintMaterial>;

// "#RRGGBB" or "#RRGGBBAA".
std::optional<glm::vec4> ParseHexColor(const std::string& text);

}  // namespace td
