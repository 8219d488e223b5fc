/*
 * Plays the tyre emitters once the car is driving faster than 0.5 and stops them when `seconds`
 * have passed. `burning` goes from -1 through the burn to beyond `seconds` and stays there, so the
 * smoke comes once.
 */
#include "game/race/launch_smoke.h"

#include "engine/core/time.h"
#include "game/race/car_controller.h"

namespace td {

void LaunchSmoke::Update() {
  const CarController* c = car.get();
  if (!c || burning > seconds) return;
  if (burning < 0) {
    if (!c->startDriving || c->currentSpeed <= 0.5f) return;
    burning = 0;
    for (const Ref<ParticleSystem>& t : tyres)
      if (t) t->Play();
    return;
  }
  burning += Time::deltaTime();
  if (burning > seconds)
    for (const Ref<ParticleSystem>& t : tyres)
      if (t) t->Stop();
}

}  // namespace td
