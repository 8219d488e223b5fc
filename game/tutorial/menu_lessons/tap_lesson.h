#pragma once
// A menu lesson that points at one control until the player uses it: the hand over it (and a shine
// on it) while its screen is up, hidden while the player is elsewhere, and the step done at the tap.
// Its target is found by name under its view, so it copes with views built after it.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

// The first object of that name anywhere under the view of that name, or nullptr.
GameObject* FindUnderView(const std::string& viewName, const std::string& name);

class TutorialComponentTapTarget : public TutorialComponent {
 public:
  std::string viewName;
  std::string targetName;  // the button's object, anywhere under the view

  void OnStepExecute() override;
  void OnStepExit() override;
  void Update() override;
  Button* Target() const { return target.get(); }

 private:
  bool TargetOnScreen() const;
  Ref<Button> target;
  Subscription tapSub;
  bool pointing = false;
};

}  // namespace td
