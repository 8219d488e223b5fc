#pragma once
// Where the owned-cars manager sends its picture requests: the thumbnail rig, which needs the car
// models and so lives on a floor above the catalogue. The app hands the manager a template that
// makes the rig.
#include <functional>

#include "engine/core/ref.h"

namespace td {

class CarData;
class Image;

class CarImageSource {
 public:
  virtual ~CarImageSource() = default;
  // Puts the car's picture in its paint on the image, now or in a later frame.
  virtual void SetSpriteOnImage(Image* carImage, const CarData& carData) = 0;
};

using CarImageSourceTemplate = std::function<Ref<CarImageSource>()>;

}  // namespace td
