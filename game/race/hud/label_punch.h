#pragma once
// Makes a label's new text land with a punch: whenever the text it shows changes to something that
// is not empty, the node pops up in size and settles. The race flow writes the countdown and the
// message line; this is how they feel alive without the flow knowing about looks.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"

namespace td {

class LabelPunch : public Component {
 public:
  // Extra size at the height of the pop (0.3: 130 %).
  float punch = 0.3f;
  float duration = 0.35f;
  // A text that pops twice as hard ("Perfect Shift").
  std::string bigText;

  // Every frame after the game's updates; on real time, so a paused game's texts pop too.
  void LateUpdate() override;

 private:
  std::string shown;
};

}  // namespace td
