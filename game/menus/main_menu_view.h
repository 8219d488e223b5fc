#pragma once
// The main menu ("MainMenu"): the game's name, the race button into the mode selection and the
// garage button, usable once the upgrades are unlocked, and the how-to-drive film.
#include "engine/ui/button.h"
#include "game/shell/view.h"

namespace td {

class ProgressManager;

class MainMenuView : public View {
 public:
  ProgressManager* progressManager = nullptr;  // the registry's unless set
  Ref<Button> garageButton;
  Ref<GameObject> garageLock;  // the padlock shown while the garage is closed

  void Awake() override;
  // Every time it starts showing: the garage button follows the progress record.
  void OnShowStarted() override;
  // The how-to-drive film, with its close and repeat buttons from the start.
  static void ShowTutorialPopup();
};

}  // namespace td
