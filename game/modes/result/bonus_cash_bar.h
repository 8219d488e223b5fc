#pragma once
// One line of the result screen's cash tally: the bonus's name, a multiplier ("3X") when it counts
// more than once and its cash, sliding in from the side of the tally and counting up.
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace td {

class BonusCashBar : public Component {
 public:
  Ref<RectTransform> rectTransform;  // slid from off-screen to anchored x = 0
  Ref<Label> multiplierLabel, cashValueLabel;
  Ref<RectTransform> glowTransform;
  float hiddenX = 700;         // where the bar waits, off the tally's mask
  float labelStartScale = 0;   // the labels pop from this scale

  // Puts the bar and its labels where the tally starts from.
  void ResetBar();
  Sequence GetShowBarSequence(int multiplier, int cashForReward);
  Tween GetMultiplierTween(int multiplier, int startValue);
};

}  // namespace td
