/*
 * Compares the label's text with the last one seen after each frame's updates and starts a scale
 * tween when it differs.
 */
#include "game/race/hud/label_punch.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace td {

void LabelPunch::LateUpdate() {
  Label* label = GetComponent<Label>();
  RectTransform* rt = GetComponent<RectTransform>();
  if (!label || !rt || label->text == shown) return;
  shown = label->text;
  if (shown.empty()) return;
  // A punch cut off midway leaves an odd scale; resetting to 1 keeps it from becoming the new
  // resting size.
  Tweens::KillTweensOf(rt);
  rt->localScale = glm::vec2(1.0f);
  const float amount = !bigText.empty() && shown == bigText ? punch * 2 : punch;
  Tweens::Punch([rt] { return rt->localScale; }, [rt](const glm::vec2& v) { rt->localScale = v; }, glm::vec2(amount),
                duration, 2, 0.4f)
      .SetTarget(rt)
      .SetUnscaled();
}

}  // namespace td
