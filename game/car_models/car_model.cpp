/*
 * Turns an authored paint into a cached render material and hands it to the car's painted parts.
 * Both Paint overloads end in the material one, so a null paint reaches the elements as a null
 * material.
 */
#include "game/car_models/car_model.h"

#include <map>

#include "game/car_models/colorable_element.h"
#include "game/data/paint_material.h"

namespace td {

MaterialPtr PaintMaterialToMaterial(const PaintMaterialPtr& paint) {
  if (!paint) return nullptr;
  struct Made {
    std::weak_ptr<const PaintMaterial> paint;  // a paint freed since must not hand its material to another
    MaterialPtr material;
  };
  static std::map<const PaintMaterial*, Made> made;
  Made& entry = made[paint.get()];
  // A new paint at a freed one's address finds the old entry, but its lock gives null, so the
  // material is remade. The paint's values are read only here.
  if (!entry.material || entry.paint.lock() != paint) {
    auto m = Material::Create("Lit", paint->name);
    m->SetColor(PaintMaterial::colorProperty, paint->color);
    m->SetFloat(PaintMaterial::metallicProperty, paint->metallic);
    m->SetFloat(PaintMaterial::smoothnessProperty, paint->smoothness);
    m->SetFloat(PaintMaterial::clearCoatProperty, paint->clearCoat);
    entry = {paint, m};
  }
  return entry.material;
}

void CarModel::Paint(const MaterialPtr& material) {
  for (const Ref<ColorableElement>& element : colorableElements)
    if (element) element->SetNewMaterial(material);
}

void CarModel::Paint(const PaintMaterialPtr& paint) { Paint(PaintMaterialToMaterial(paint)); }

void CarModel::EnableFakeShadow() {
  if (fakeShadow) fakeShadow->SetActive(true);
}

}  // namespace td
