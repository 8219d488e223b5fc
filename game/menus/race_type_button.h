#pragma once
// One race mode's button in the mode selection. Unlocked, a tap sends the mode's message (authored
// in the menus' content); locked, it shows a padlock and greyed colours, and a tap explains how to
// unlock the mode, once the quick race lesson of the tutorial is behind the player.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/shell/view.h"

namespace td {

class ProgressManager;
class TutorialProgress;

class RaceTypeButton : public Component {
 public:
  std::string raceType;  // "QUICK RACE", "CAREER", "BET RACE", "TOURNAMENT" or "PVP RACE"
  std::string eventName;
  // The registry's unless set. Without a tutorial manager the lessons count as done.
  ProgressManager* progressManager = nullptr;
  TutorialProgress* tutorialManager = nullptr;
  std::vector<Ref<Graphic>> buttonImages;
  Ref<GameObject> padlock;
  glm::vec4 unlockedColor{1.0f};
  glm::vec4 lockedColor{0.45f, 0.47f, 0.52f, 1.0f};
  Ref<Button> uiButton;  // the button on the same object unless set
  bool isUnlocked = false;

  // When created: finds its managers and button and listens to the button.
  void Awake() override;
  void SetButton();
  void OnClick();

 private:
  Subscription clicks;
};

}  // namespace td
