/*
 * Repaints one material slot of a renderer: the paint is cloned, the slot's current textures move
 * onto the clone, and the edited list is written back.
 */
#include "game/car_models/colorable_element.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace td {

void ColorableElement::SetNewMaterial(const MaterialPtr& paint) {
  if (!bodyRenderer || !paint) return;
  std::vector<MaterialPtr> materials = bodyRenderer->sharedMaterials;
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) {
    Log::Warning("ColorableElement " + name() + " has no material slot " + std::to_string(materialIndex));
    return;
  }
  // A separate copy, because the textures set below would otherwise change the paint for every
  // part sharing it.
  auto instance = std::make_shared<Material>(*paint);
  const MaterialPtr& own = materials[static_cast<size_t>(materialIndex)];
  // Both textures are read before the slot is overwritten, since `own` refers into the list and
  // would then name the new instance.
  const Texture colorTexture = own ? own->GetTexture(customBaseColorMapKey) : Texture();
  const Texture normalTexture = own ? own->GetTexture(customNormalMapKey) : Texture();
  materials[static_cast<size_t>(materialIndex)] = instance;
  instance->SetTexture(baseColorMap, colorTexture);
  instance->SetTexture(normalMap, normalTexture);
  // Kept under the part's own keys too, or the next paint would find none and lose the decals.
  instance->SetTexture(customBaseColorMapKey, colorTexture);
  instance->SetTexture(customNormalMapKey, normalTexture);
  bodyRenderer->sharedMaterials = std::move(materials);
}

}  // namespace td
