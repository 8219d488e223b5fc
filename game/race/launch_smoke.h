#pragma once
// Tyre smoke at the launch: the rear tyres of a car burn for a moment as it pulls away from the
// line, and the smoke hangs on the strip behind it. A look only: it reads the driving model and
// never writes to it. Made by the car template.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace td {

class CarController;

class LaunchSmoke : public Component {
 public:
  Ref<CarController> car;
  std::vector<Ref<ParticleSystem>> tyres;  // one emitter at each rear tyre
  float seconds = 0.9f;                    // of game time from the moment the car moves

  // Every frame (game time: the smoke freezes with a paused race).
  void Update() override;

 private:
  float burning = -1;  // seconds since the launch; below 0 before it
};

}  // namespace td
