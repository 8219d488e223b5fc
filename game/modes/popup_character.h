#pragma once
// Who speaks in a character popup: a name, a job title, a round icon, and a picture for each kind
// of popup the character appears in (one-button, circle, tap-to-continue). Parker the mechanic is
// the game's own; the tutorial's characters are of the same kind.
#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace td {

enum class TutorialPopup { OneButton = 0, Circle = 1, TapToContinue = 2 };

struct PopupCharacter {
  struct Appearance {
    TutorialPopup kind;
    Sprite picture;
  };
  std::string name;   // "PARKER"
  std::string title;  // "MECHANIC"
  Sprite icon;
  std::vector<Appearance> panelAppearances;

  // Parker the mechanic, drawn once from shapes.
  static const PopupCharacter& Parker();
};

// The template names of the three kinds.
const char* PopupName(TutorialPopup kind);

}  // namespace td
