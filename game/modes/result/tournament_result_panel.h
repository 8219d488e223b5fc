#pragma once
// The result screen's strip of the current tournament phase: one mark per race, green for a win,
// red for a loss, dark for a race still to come, the phase's name and which race of it this was
// ("RACE 2/3"). Shown only after a tournament race, and filled before the phase moves on, so it
// shows the race just run.
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace td {

class TournamentResultPanel : public Component {
 public:
  std::vector<Ref<Shape>> raceIndicators;
  Ref<Label> phaseLabel;
  Ref<Label> raceLabel;
  glm::vec4 wonColor{0.24f, 0.86f, 0.52f, 1};
  glm::vec4 lostColor{1.0f, 0.3f, 0.31f, 1};
  glm::vec4 notPlayedColor{0.12f, 0.15f, 0.19f, 1};

  void Fill();
};

}  // namespace td
