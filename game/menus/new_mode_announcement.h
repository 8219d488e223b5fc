#pragma once
// Announces a newly unlocked mode once the career race's result screen has closed: Parker's
// decision popup "New mode unlocked!" with "Go to <MODE>" (which opens the mode's menu) and "OK".
// A mode unlocked elsewhere (by the tutorial) is remembered and announced after the next career
// result; a later unlock replaces one not yet announced.
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/modes/popup_character.h"

namespace td {

class ProgressManager;

class ShowPopupWhenNewModeUnlocked : public Component {
 public:
  ProgressManager* progressManager = nullptr;  // the registry's unless set
  // The result screen's "closed" event; the menu scene wires it.
  Event<>* resultViewHidden = nullptr;
  const PopupCharacter* charcter = &PopupCharacter::Parker();
  std::string recentlyUnlockedMode;  // empty: none

  // When created: listens to the unlocks and to the result screen closing.
  void Awake() override;
  void OnDestroy() override;

  void OnNewModeUnlocked(const std::string& unlockedMode);
  void OnRaceResultViewHidden();
  void ShowPopup();
  void OnLeftButtonClicked();
  void OnRightButtonClicked();

 private:
  std::string announcedMode;
  Subscriptions listening;
};

}  // namespace td
