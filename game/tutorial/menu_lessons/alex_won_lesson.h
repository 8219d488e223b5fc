#pragma once
// After the race against Alex: while the career's result screen is up, it offers no restart (the
// lesson wants the player back in the menus), and once no popup covers the menus any more, and Alex
// is beaten, the step is entered. With no popup up it is entered at once.
#include <functional>

#include "engine/core/routine.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentAlexWon : public TutorialComponent {
 public:
  std::function<bool()> alexBeaten;  // also required, when set

  void TriggerStepEnter() override;
  void Update() override;

 private:
  bool CanSpeak() const;
  Routine WaitForThePopups();
  bool waiting = false;
};

}  // namespace td
