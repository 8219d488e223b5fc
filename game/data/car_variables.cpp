/*
 * Builds the one shared set of car variables on first use and names its members before the caller
 * gets the reference.
 */
#include "game/data/car_variables.h"

namespace td {

CarVariables& CarVariables::Instance() {
  static CarVariables v;
  // A static local is initialised once, so later calls skip the naming.
  static const bool named = [] {
    v.selectedCarForRace.name = "selectedCarForRace";
    v.selectedCarInMenu.name = "selectedCarInMenu";
    v.garageCar.name = "garageCar";
    v.marketOffer.name = "marketOffer";
    v.garageCarModel.name = "garageCarModel";
    v.garageCarType.name = "garageCarType";
    v.selectedPart.name = "selectedPart";
    v.carTypeSelected.name = "carTypeSelected";
    return true;
  }();
  (void)named;
  return v;
}

}  // namespace td
