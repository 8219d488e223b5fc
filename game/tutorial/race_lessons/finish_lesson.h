#pragma once
// The end of the race tutorial: a few seconds after the result is shown it makes way for the
// lesson's last words, and leaving them takes the player to the menus.
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/ui_view.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentFinish : public TutorialComponent {
 public:
  // The race's result view, shown at the line.
  std::string resultViewName = "ResultBanner";

  void OnStart() override;
  void OnStepExit() override;

 private:
  Ref<UIView> resultView;
  Subscription viewSub;
};

}  // namespace td
