#pragma once
// The car of a ghost: the rival's car of a race against the player's own recorded run. It does not
// drive; every frame it stands where the run was at the rival's race clock, so it crosses the line
// when the run did. It is drawn see-through in a pale glow and makes no sound, so it never passes
// for a rival. After the end of its recording it rolls on and brakes.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace td {

class CarController;
class GameManager;
struct GhostRun;

class GhostCar : public Component {
 public:
  // The ghost's glow and how much of what is behind it shows through.
  static constexpr glm::vec4 kTint{0.70f, 0.90f, 1.0f, 0.38f};

  const GhostRun* run = nullptr;
  Ref<CarController> car;
  GameManager* race = nullptr;

  // Turns a freshly spawned rival car into the ghost of `run` (kept by the mode for the race).
  static GhostCar* Haunt(CarController& car, const GhostRun& run, GameManager& race);

  // Before the race flow's frame, so that the flow measures the ghost where its clock puts it.
  int executionOrder() const override { return -10; }
  void Update() override;

 private:
  void PlaceAt(float distance);
  bool placed = false;
  glm::vec3 start{0.0f};
};

}  // namespace td
