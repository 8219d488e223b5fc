#pragma once
// Puts one car model, in the car's paint, under a parent: the thumbnail rig's loader and the
// hangar's car spot both use it. The model is rebuilt only when the car changes; a new paint just
// repaints it.
#include "engine/core/game_object.h"

namespace td {

class CarData;
class CarModel;
class CarsManager;

class CarLoader : public Component {
 public:
  CarsManager* carsManager = nullptr;  // resolves paint keys
  Ref<GameObject> modelParent;

  CarModel* LoadedCarModel() const;
  void LoadedCarModel(CarModel* model);

  // Activates the loader's object before a round of loading.
  void Prepare();
  // Makes the loaded model show that car in its paint; a car without a model asset leaves nothing
  // loaded (with an error line).
  void SetupTheCar(const CarData& carData);
  void InstantiateCar(const CarData& carData);

 private:
  Ref<CarModel> loadedCarModel;
};

}  // namespace td
