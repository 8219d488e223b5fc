#pragma once
// Builds a car asset's visible model from its authored profile and dimensions: the painted body with
// its glass, the wheels, lights, an optional spoiler, exhausts at the nitro positions, the collider
// (off while the car drives) and the fake shadow (off until the garage shows the car). The model
// faces +z with its wheels on y = 0, and is painted with the car's initial paint.
#include "engine/core/game_object.h"
#include "game/car_models/body_mesh.h"

namespace td {

class CarAsset;
class CarModel;

CarModel* BuildCarModel(const CarAsset& asset, GameObject* parent = nullptr);
// The side silhouette and widths the car's body is swept from: the authored outline with its wheel
// arches, fenders by the kind of car, framed glass.
BodyProfile CarBodyProfile(const CarAsset& asset);

}  // namespace td
