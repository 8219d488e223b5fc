#pragma once
// Records the race for the time slip (RaceTrace::Last): every physics step from "GO!" until each
// car finishes or rolls over, its race clock, distance, speed and RPM, and each upshift with how it
// went. The Gameplay scene builder puts it beside the race flow, which it only reads.
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace td {

class CarController;
class DriverTrace;
class GameManager;

class RaceRecorder : public Component {
 public:
  Ref<GameManager> race;

  // Once, when the race scene is built: the last race's trace is cleared for this one.
  void Awake() override;
  // Every physics step (0.02 s of game time; none while paused).
  void FixedUpdate() override;

 private:
  void Sample(CarController& car, DriverTrace& trace, float clock, float startDistance);
  void Listen(CarController& car, DriverTrace& trace, bool& listening, bool isPlayer);

  bool listeningToPlayer = false;
  bool listeningToOpponent = false;
  Subscriptions shifts;
};

}  // namespace td
