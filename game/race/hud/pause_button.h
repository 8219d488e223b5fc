#pragma once
// The pause button at the top of the race screen. It shows only once the tutorial's driving
// lessons are done (a first race must not be paused out of its lesson).
#include "game/shell/view.h"

namespace td {

class PauseButton : public View {
 public:
  // The button's click: the race flow's pause toggle.
  void PauseTheGame();
  void OnShowStarted() override;
};

}  // namespace td
