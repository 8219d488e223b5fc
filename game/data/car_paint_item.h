#pragma once
// A paint on sale: its material (whose name is the paint key a car stores) and its kind.
#include <string>

#include <glm/glm.hpp>

#include "game/data/paint_material.h"
#include "game/data/base_item.h"
#include "game/data/paint_type.h"

namespace td {

class CarPaintItem final : public BaseItem {
 public:
  std::string mainColorString = "_BASE_COLOR";  // the property of `material` that holds the swatch colour
  PaintMaterialPtr material;
  PaintType paintType = PaintType::Solid;

  glm::vec4 GetMainColor() const;
};

}  // namespace td
