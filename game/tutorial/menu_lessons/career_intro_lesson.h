#pragma once
// The career map comes alive: when the map is first up, its driver markers vanish and pop back one
// by one (a punch of scale and a tick each), and only after the last one, and one more beat, is
// Alex's marker usable; then the step says its piece. While the markers pop, and until the lesson
// on Alex is done, every other button the lesson found usable is blocked; the lesson gives back
// exactly those, also when the scene goes first.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_sound.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentCareerIntro : public TutorialComponent {
 public:
  std::vector<Ref<GameObject>> opponents;  // the markers, in the order they pop
  Ref<Button> alexButton;
  float timeBetweenSteps = 0.25f;  // seconds between two pops, and after the last
  UISoundRef opponentSound{"General", "draw"};
  std::string viewName = "Career";  // the lesson begins once it is fully shown, with no popup over it

  void TriggerStepEnter() override;
  // Pops the markers (real time), then executes the step.
  void TriggerStepExecute() override;
  // Every button this lesson blocked is usable again.
  void ReleaseButtons();

  void Update() override;
  void OnDestroy() override;

 private:
  Routine PopMarkers();
  void BlockOthers();
  std::vector<Ref<Button>> blocked;
  bool popping = false;
};

}  // namespace td
