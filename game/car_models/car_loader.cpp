/*
 * Keeps at most one car model current: SetupTheCar drops a model of another car, builds one if
 * none is left, then paints whatever is loaded, whether new or kept.
 */
#include "game/car_models/car_loader.h"

#include "engine/core/log.h"
#include "game/car_models/car_model.h"
#include "game/car_models/car_model_builder.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"

namespace td {

CarModel* CarLoader::LoadedCarModel() const { return loadedCarModel.get(); }

void CarLoader::LoadedCarModel(CarModel* model) { loadedCarModel = Ref<CarModel>(model); }

void CarLoader::Prepare() { gameObject()->SetActive(true); }

void CarLoader::SetupTheCar(const CarData& carData) {
  CarModel* loaded = LoadedCarModel();
  // The object's name is the only record of which car is loaded, so renaming it forces a rebuild
  // on the next call.
  if (loaded && loaded->gameObject()->name != (carData.CarAsset ? carData.CarAsset->carName : carData.carAssetKey)) {
    loaded->gameObject()->SetActive(false);
    Destroy(loaded->gameObject());
    loadedCarModel.reset();
    loaded = nullptr;
  }
  if (!loaded) InstantiateCar(carData);
  if (CarModel* model = LoadedCarModel(); model && carsManager) model->Paint(carsManager->GetPaint(carData.paintKey));
}

void CarLoader::InstantiateCar(const CarData& carData) {
  if (!carData.CarAsset) {
    Log::Error("car " + carData.carAssetKey + " has no model to load");
    return;
  }
  CarModel* model = BuildCarModel(*carData.CarAsset, modelParent ? modelParent.get() : gameObject());
  // Added once per build, on top of the position already set, so repainting a kept model does not
  // shift it again.
  model->transform().localPosition += model->renderPositionOffset;
  LoadedCarModel(model);
}

}  // namespace td
