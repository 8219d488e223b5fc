#pragma once
// A close finish earns a moment of slow motion. Once both cars have crossed the line less than
// `closeMargin` seconds apart, the game runs at `scale` for a moment and eases back to full speed.
// Both race clocks have stopped by then, so the times stand as they were; and the race flow
// stretches its waits after the finish by the game time the slow motion held back (`slowedAway`),
// so as much of the race happens before the result and before leaving as without it. Sits beside
// the race flow on its object; the flow's waits read it.
#include "engine/core/game_object.h"

namespace td {

class GameManager;

class FinishSlowMotion : public Component {
 public:
  Ref<GameManager> race;
  float closeMargin = 0.25f;  // seconds between the two cars at the line
  float scale = 0.3f;         // of full speed
  float hold = 0.8f;          // real seconds at `scale`
  float easeOut = 0.5f;       // real seconds back to full speed

  // Game seconds the slow motion has held back so far: real time that ran while the game was slowed.
  double slowedAway() const { return away; }

  // Every frame, on real time: it drives the time scale while it runs (a pause takes over).
  void Update() override;

 private:
  enum class State { Waiting, Running, Done };
  State state = State::Waiting;
  float clock = 0;
  double away = 0;
};

}  // namespace td
