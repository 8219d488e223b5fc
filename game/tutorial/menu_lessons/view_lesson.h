#pragma once
// A menu lesson that begins when its screen is up: once its step is ready and the view of that name
// is fully shown (and, when given, the game is in the state the lesson is about), it enters the
// step, which says its piece. Polled each frame, so a lesson armed while its view is already up
// begins at once, and one armed elsewhere waits for the player to get there.
#include <functional>
#include <string>

#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentViewIntro : public TutorialComponent {
 public:
  std::string viewName;
  std::function<bool()> ready;  // also required, when set

  void Update() override;
};

}  // namespace td
