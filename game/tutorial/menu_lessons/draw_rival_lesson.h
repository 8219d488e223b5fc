#pragma once
// The first quick-race draw, staged: the draw lands on a rival the lesson chose (one the starter car
// can beat), with the hand on DRAW OPPONENT until it is tapped; the step goes on once the draw has
// landed.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/modes/quick_race/quick_race_data.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class QuickRaceView;

class TutorialComponentDrawOponent : public TutorialComponent {
 public:
  std::shared_ptr<QuickRaceData> customRaceData;
  Ref<QuickRaceView> quickRaceView;  // the menu scene's, found when unset
  std::string drawButtonName = "DrawButton";  // where the hand points, under the view

  void OnStepEnter() override;
  void OnStepExecute() override;

 private:
  Subscription drawSub;
};

}  // namespace td
