#pragma once
// The visible model of a car, as spawned in the garage, the race and the thumbnail renderer: its
// painted parts, a fake shadow for the garage, the four wheels (handed to the driving model as rear
// left, rear right, front left, front right), the nitro positions and the collider.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/data/paint_material.h"

namespace td {

class BoxCollider;
class ColorableElement;

class CarModel : public Component {
 public:
  std::vector<Ref<ColorableElement>> colorableElements;
  Ref<GameObject> fakeShadow;          // off until the garage shows the car
  glm::vec3 renderPositionOffset{0.0f};  // added by the garage and thumbnail loaders
  std::vector<glm::vec3> nitroPositions;  // local positions of the nitro flames
  Ref<GameObject> wheelFL, wheelFR, wheelRL, wheelRR;
  Ref<BoxCollider> carCollider;

  // Every painted part takes the paint, in list order.
  void Paint(const MaterialPtr& material);
  // The same with an authored paint (the render material is made once per paint).
  void Paint(const PaintMaterialPtr& paint);
  void EnableFakeShadow();
};

// The render material of an authored paint, made on first use and shared afterwards.
MaterialPtr PaintMaterialToMaterial(const PaintMaterialPtr& paint);

}  // namespace td
