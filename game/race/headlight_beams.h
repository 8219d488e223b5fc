#pragma once
// The light a car's headlights throw on the road ahead: a card lying on the tarmac before the nose,
// its two beams added onto whatever lies beneath. On while the street lamps are lit (the night
// city), off by day. It hangs from the car's level root, so the body's pitch never lifts it off the
// road.
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace td {

class CarModel;

class HeadlightBeams : public Component {
 public:
  Ref<MeshRenderer> beams;

  // Lays the beams before the nose of `model`, a part of `car` that is standing level.
  static HeadlightBeams* Fit(GameObject& car, const CarModel& model);

  void LateUpdate() override;
};

}  // namespace td
