/*
 * Follows the selected car from Awake on, loads its model through the car loader, publishes that
 * model for other screens and slides it into place. ShowCar does all of this, whether it is
 * reached from the selection, from Start or from another screen.
 */
#include "game/garage/hangar/garage.h"

#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/car_models/car_loader.h"
#include "game/car_models/car_model.h"
#include "game/data/car_data.h"
#include "game/data/cars_manager.h"

namespace td {

namespace {
Ref<Garage>& Last() {
  static Ref<Garage> last;
  return last;
}
}  // namespace

Garage* Garage::Instance() { return Last().get(); }

void Garage::Awake() {
  Last() = Ref<Garage>(this);
  if (selectedCarInGarage)
    selectionListener = selectedCarInGarage->OnValueChanged.Subscribe(
        [this](const std::shared_ptr<CarData>& car) { ShowCar(car); });
}

void Garage::Start() {
  // A car shown between Awake and Start stays; the selection doesn't replace it.
  if (selectedCarInGarage && !shown) ShowCar(selectedCarInGarage->Value());
}

void Garage::OnDestroy() { selectionListener.Reset(); }

CarModel* Garage::Model() const {
  CarLoader* loader = carLoader.get();
  return loader ? loader->LoadedCarModel() : nullptr;
}

void Garage::ShowCar(const std::shared_ptr<CarData>& carData) {
  CarLoader* loader = carLoader.get();
  if (!carData || !loader) return;
  shown = carData;
  loader->SetupTheCar(*carData);
  CarModel* model = Model();
  if (!model) return;
  model->EnableFakeShadow();
  if (loadedCarModelInGarage) loadedCarModelInGarage->SetValue(Ref<CarModel>(model));
  Transform& t = model->transform();
  // A quick second change would otherwise leave two slides moving the same transform.
  Tweens::KillTweensOf(t);
  // The resting place comes from the model's own offset, since its current position may be
  // mid-slide. With an offset of 0.5 and a distance of 2, the slide runs from -1.5 to 0.5.
  const float restZ = model->renderPositionOffset.z;
  t.localPosition.z = restZ - slideDistance;
  TweenLocalMoveZ(t, restZ, slideDuration).SetEase(Ease::OutCubic);
}

void Garage::RestorePaint() {
  CarLoader* loader = carLoader.get();
  CarModel* model = Model();
  if (shown && model && loader && loader->carsManager) model->Paint(loader->carsManager->GetPaint(shown->paintKey));
}

}  // namespace td
