#pragma once
// The catalogue side of the player's cars: every car and paint of the game, the two selected-car
// holders (cleared when the game starts, before the inventory selects its last used car), paint
// look-up by key, and car pictures for the mode screens.
#include <string>
#include <vector>

#include "engine/storage/json_record.h"
#include "game/data/car_image_source.h"
#include "game/data/car_variables.h"
#include "game/data/paint_material.h"
#include "game/data/so_manager.h"

namespace td {

class CarAsset;
class CarData;
class Image;

struct CarsManagerData : SOManagerData {};
TD_JSON_RECORD(CarsManagerData)

class CarsManager : public SOManager<CarsManagerData> {
 public:
  // Authored.
  CarDataVariable* selectedCarForRace = nullptr;
  CarDataVariable* selectedCarInMenu = nullptr;
  std::vector<const CarAsset*> availableCars;  // saved car records are resolved against it
  std::vector<PaintMaterialPtr> availableCarPaints;  // a paint key is a material's name; never empty
  // Makes the thumbnail rig once, when the manager first initialises (set by the app; without it no
  // pictures are rendered and images keep what they show).
  CarImageSourceTemplate carImageRendererTemplate;

  void Initialize() override;
  // The paint of that key; the first paint, with an error line, when no paint has it.
  PaintMaterialPtr GetPaint(const std::string& paintKey) const;
  bool HasPaint(const std::string& paintKey) const;
  // Puts the car's picture in its paint on the image: at once when it was rendered before, else
  // when the rig's queue reaches it.
  void SetSpriteOnImage(Image* image, const CarData& carData);

 private:
  Ref<CarImageSource> carImageRenderer;  // kept across scenes by the rig itself
};

}  // namespace td
