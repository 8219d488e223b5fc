#include "game/data/cars_manager.h"

#include "engine/core/log.h"

namespace td {

void CarsManager::Initialize() {
  SOManager::Initialize();
  selectedCarForRace->SetValue(nullptr);
  selectedCarInMenu->SetValue(nullptr);
}

PaintMaterialPtr CarsManager::GetPaint(const std::string& paintKey) const {
  for (const PaintMaterialPtr& paint : availableCarPaints)
    if (paint->name == paintKey) return paint;
  Log::Error("paint " + paintKey + " is missing");
  return availableCarPaints.empty() ? nullptr : availableCarPaints.front();
}

void CarsManager::SetSpriteOnImage(Image*, const CarData&) {}

}  // namespace td
