#pragma once
// The car on the hangar's spot. It shows the car selected in the garage menus whenever that
// selection changes (the arrows, the garage grid, a bought car), sliding it in; the paint screen
// paints the loaded model (garageCarModel) as a preview and puts the stored paint back when the
// player leaves. The other garage screens call ShowCar for a car of their own, in that record's
// paint (a market offer).
#include <memory>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/data/car_variables.h"

namespace td {

class CarData;
class CarLoader;
class CarModel;

class Garage : public Component {
 public:
  Ref<CarLoader> carLoader;
  CarModelVariable* loadedCarModelInGarage = nullptr;  // the model now shown, for the paint screen
  CarDataVariable* selectedCarInGarage = nullptr;      // followed: its car is shown
  float slideDistance = 2;     // metres the car slides in from
  float slideDuration = 0.4f;  // seconds

  // The last Garage created.
  static Garage* Instance();

  // Loads (or reuses) and paints the car's model, its shadow on, and slides it in. Nothing for none.
  void ShowCar(const std::shared_ptr<CarData>& carData);
  // The car on the spot, or none.
  const std::shared_ptr<CarData>& shownCar() const { return shown; }
  // Puts the shown car's stored paint back on the model.
  void RestorePaint();

  // When created: becomes the instance and follows the selection.
  void Awake() override;
  // Once, before the first frame: shows the selected car.
  void Start() override;
  void OnDestroy() override;

 private:
  CarModel* Model() const;
  std::shared_ptr<CarData> shown;
  Subscription selectionListener;
};

}  // namespace td
