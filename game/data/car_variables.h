#pragma once
// The observable value assets of the car catalogue: a selected car, the garage's model, a car
// class, an upgradable part. Each holds one value, is shared by every component that references it
// and tells its listeners on every set. CarTypeEvent broadcasts a car class.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/observable.h"
#include "engine/core/ref.h"

namespace td {

class CarData;
class CarModel;
class CarType;
class CarUpgradablePart;

// Cars are shared: the inventory, a market offer or an opponent owns the record, the variable points
// at it (none: no car selected).
using CarDataVariable = Variable<std::shared_ptr<CarData>>;
// The model in the garage is a scene object: the reference empties when it is destroyed.
using CarModelVariable = Variable<Ref<CarModel>>;
using CarTypeVariable = Variable<const CarType*>;
using CarUpgradablePartVariable = Variable<const CarUpgradablePart*>;

class CarTypeEvent {
 public:
  std::string name;
  Event<const CarType*> OnRaised;
  void Raise(const CarType* carType) { OnRaised.Invoke(carType); }
};

// The shared instances, one per use, reached the same way from every screen.
struct CarVariables {
  CarDataVariable selectedCarForRace;  // the car raced with
  CarDataVariable selectedCarInMenu;   // the car selected in the garage menus
  CarDataVariable garageCar;           // the car shown in the garage
  CarDataVariable marketOffer;         // the offer selected in the market
  CarModelVariable garageCarModel;     // the model loaded in the garage
  CarTypeVariable garageCarType;       // the class selected in the garage filter
  CarUpgradablePartVariable selectedPart;  // the part selected on the upgrade screen
  CarTypeEvent carTypeSelected;

  static CarVariables& Instance();
};

}  // namespace td
