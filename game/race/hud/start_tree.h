#pragma once
// The start tree of a staggered start: a column of lamps for each driver (three amber, then green)
// that count down to that driver's own light, and the player's start offset in words ("Your start:
// +1.23 s"). Hidden in a race where both lights drop together; the race flow feeds it the seconds
// to each light every frame until both have dropped and a moment after.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace td {

class StartTree : public Component {
 public:
  std::vector<Ref<Shape>> playerLamps, rivalLamps;  // top to bottom: amber, amber, amber, green
  Ref<Label> offsetLabel;
  Ref<Label> rivalLabel;

  // Seconds until the player's and the rival's lights drop (zero or less: dropped), and each one's
  // start after the first light.
  void Show(float toPlayerLight, float toRivalLight, float playerStart, float rivalStart);
  void Hide();
  // "Your start: +1.23 s".
  static std::string OffsetText(const char* who, float start);
  // How many of a column's lamps are lit, counting down to the light: one amber each half second of
  // the last one and a half, all four (green) once it has dropped.
  static int LitLamps(float toLight);
};

// Under `parent` (the HUD's widgets), at the top left beside the progress bar; starts hidden.
StartTree* BuildStartTree(GameObject* parent);

}  // namespace td
