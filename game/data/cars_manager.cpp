/*
 * Clears the two car selections at initialisation, looks paints up by name and passes picture
 * requests on to a rig made from a template.
 */
#include "game/data/cars_manager.h"

#include "engine/core/log.h"

namespace td {

void CarsManager::Initialize() {
  SOManager::Initialize();
  selectedCarForRace->SetValue(nullptr);
  selectedCarInMenu->SetValue(nullptr);
  // A reloaded start-up scene initialises the managers again; the rig of the first run serves on.
  if (!carImageRenderer && carImageRendererTemplate) carImageRenderer = carImageRendererTemplate();
}

PaintMaterialPtr CarsManager::GetPaint(const std::string& paintKey) const {
  for (const PaintMaterialPtr& paint : availableCarPaints)
    if (paint->name == paintKey) return paint;
  Log::Error("paint " + paintKey + " is missing");
  // An empty list gives null instead of calling front() on an empty vector, which would be
  // undefined.
  return availableCarPaints.empty() ? nullptr : availableCarPaints.front();
}

bool CarsManager::HasPaint(const std::string& paintKey) const {
  for (const PaintMaterialPtr& paint : availableCarPaints)
    if (paint->name == paintKey) return true;
  return false;
}

void CarsManager::SetSpriteOnImage(Image* image, const CarData& carData) {
  // With no rig, get() gives null and the image is left untouched.
  if (CarImageSource* renderer = carImageRenderer.get()) renderer->SetSpriteOnImage(image, carData);
}

}  // namespace td
