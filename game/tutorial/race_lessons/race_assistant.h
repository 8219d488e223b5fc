#pragma once
// Kim's warning in ordinary races, until the player has won one: when the car rears up with the gas
// held, the game slows right down and Kim says to let go. The warning shows once per rear-up and
// re-arms when the nose is back down. Never in the tutorial race.
#include "engine/core/ref.h"
#include "engine/ui/ui_popup.h"
#include "engine/core/game_object.h"
#include "game/modes/popup_character.h"

namespace td {

class TutorialManager;

class KimTutorialComponent : public Component {
 public:
  static constexpr float kRearmAngle = -13;     // degrees; below top gear also the warning angle
  static constexpr float kTopGearAngle = -20;   // the warning angle in sixth

  TutorialManager* tutorialManager = nullptr;   // the registry's unless set
  const PopupCharacter* character = nullptr;

  void Start() override;
  void Update() override;
  bool warningShown() const { return warningActive; }

 private:
  void ShowWarning();
  void HideWarning();
  bool warningActive = false;
  bool canShowWarning = true;
  Ref<UIPopup> uiPopup;
};

}  // namespace td
