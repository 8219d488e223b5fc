#pragma once
// Tween shortcuts for UI nodes, in the game's own words ("slides to anchored y = 650 over 0.3 s",
// "pivot to 1.3", "glow alpha to 0"). Each targets the component it animates, so
// Tweens::KillTweensOf(component) stops it and it dies with the node.
#include <glm/glm.hpp>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace td {

Tween TweenAnchorPos(RectTransform& rt, glm::vec2 end, float duration);
Tween TweenAnchorPosX(RectTransform& rt, float end, float duration);
Tween TweenAnchorPosY(RectTransform& rt, float end, float duration);
Tween TweenSize(RectTransform& rt, glm::vec2 endSizeDelta, float duration);
Tween TweenPivot(RectTransform& rt, glm::vec2 end, float duration);
Tween TweenPivotX(RectTransform& rt, float end, float duration);
Tween TweenScale(RectTransform& rt, glm::vec2 end, float duration);
Tween TweenScale(RectTransform& rt, float uniformEnd, float duration);
Tween TweenRotation(RectTransform& rt, float endDegrees, float duration);

Tween TweenColor(Graphic& g, glm::vec4 end, float duration);
// The colour's alpha only.
Tween TweenFade(Graphic& g, float endAlpha, float duration);
Tween TweenFade(CanvasGroup& group, float endAlpha, float duration);
Tween TweenFillAmount(Image& image, float end, float duration);

}  // namespace td
