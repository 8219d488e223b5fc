#pragma once
// Who speaks in a character popup: a name, a job title, a round icon, and a picture for each kind
// of popup the character appears in (one-button, circle, tap-to-continue). Parker the mechanic is
// the game's own; the tutorial's characters are of the same kind.
#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace td {

// The numbers are the ones the tutorial's content was authored with.
enum class TutorialPopup { OneButton = 0, Circle = 1, TapToContinue = 2, GDPR = 3, None = 4, HowToDrive = 5 };

struct PopupCharacter {
  struct Appearance {
    TutorialPopup kind;
    Sprite picture;
  };
  std::string name;   // "PARKER"
  std::string title;  // "MECHANIC"
  Sprite icon;
  std::vector<Appearance> panelAppearances;

  // Parker the mechanic and Kim the race engineer, drawn once from shapes.
  static const PopupCharacter& Parker();
  static const PopupCharacter& Kim();
  // One of the two by name ("PARKER", "KIM"), or nullptr.
  static const PopupCharacter* Find(const std::string& name);
};

// The template names of the kinds ("NONE" for None).
const char* PopupName(TutorialPopup kind);

}  // namespace td
