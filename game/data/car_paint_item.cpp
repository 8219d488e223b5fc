/*
 * Gives a paint's swatch colour, or white when it has no material.
 */
#include "game/data/car_paint_item.h"

namespace td {

glm::vec4 CarPaintItem::GetMainColor() const {
  return material ? material->GetColor(mainColorString) : glm::vec4(1.0f);
}

}  // namespace td
