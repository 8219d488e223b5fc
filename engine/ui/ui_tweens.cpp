/*
 * Builds tweens that animate one field of a UI component from its present value to a given end.
 * Each function hands Field a getter and a setter for its field, and Field makes the tween and
 * ties it to the component. End values are absolute, not offsets, and the tweens write straight
 * into the fields that layout and drawing read.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"

namespace td {

namespace {
// A tween of one field of a component, alive as long as the component.
template <class C, class T, class Get, class Set>
Tween Field(C& c, Get get, Set set, T end, float duration) {
  // The lambdas hold this bare pointer, so the tween must not outlive the component; SetTarget is
  // what links the two.
  C* p = &c;
  return Tweens::To([p, get] { return get(*p); }, [p, set](const T& v) { set(*p, v); }, end, duration).SetTarget(p);
}
}  // namespace

Tween TweenAnchorPos(RectTransform& rt, glm::vec2 end, float d) {
  return Field(rt, [](RectTransform& r) { return r.anchoredPosition; },
               [](RectTransform& r, const glm::vec2& v) { r.anchoredPosition = v; }, end, d);
}
Tween TweenAnchorPosX(RectTransform& rt, float end, float d) {
  // Writes x alone, so a tween of y can run on the same node without either undoing the other. The
  // whole-vector version would overwrite both.
  return Field(rt, [](RectTransform& r) { return r.anchoredPosition.x; },
               [](RectTransform& r, const float& v) { r.anchoredPosition.x = v; }, end, d);
}
Tween TweenAnchorPosY(RectTransform& rt, float end, float d) {
  return Field(rt, [](RectTransform& r) { return r.anchoredPosition.y; },
               [](RectTransform& r, const float& v) { r.anchoredPosition.y = v; }, end, d);
}
Tween TweenSize(RectTransform& rt, glm::vec2 end, float d) {
  return Field(rt, [](RectTransform& r) { return r.sizeDelta; },
               [](RectTransform& r, const glm::vec2& v) { r.sizeDelta = v; }, end, d);
}
Tween TweenPivot(RectTransform& rt, glm::vec2 end, float d) {
  return Field(rt, [](RectTransform& r) { return r.pivot; }, [](RectTransform& r, const glm::vec2& v) { r.pivot = v; },
               end, d);
}
Tween TweenPivotX(RectTransform& rt, float end, float d) {
  return Field(rt, [](RectTransform& r) { return r.pivot.x; }, [](RectTransform& r, const float& v) { r.pivot.x = v; },
               end, d);
}
Tween TweenScale(RectTransform& rt, glm::vec2 end, float d) {
  return Field(rt, [](RectTransform& r) { return r.localScale; },
               [](RectTransform& r, const glm::vec2& v) { r.localScale = v; }, end, d);
}
Tween TweenScale(RectTransform& rt, float end, float d) { return TweenScale(rt, glm::vec2(end), d); }
// The angle is tweened as a plain number without wrapping: going from 350 to 10 turns back through
// 180 instead of crossing 0.
Tween TweenRotation(RectTransform& rt, float end, float d) {
  return Field(rt, [](RectTransform& r) { return r.localRotation; },
               [](RectTransform& r, const float& v) { r.localRotation = v; }, end, d);
}

Tween TweenColor(Graphic& g, glm::vec4 end, float d) {
  return Field(g, [](Graphic& x) { return x.color; }, [](Graphic& x, const glm::vec4& v) { x.color = v; }, end, d);
}
Tween TweenFade(Graphic& g, float end, float d) {
  return Field(g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, const float& v) { x.color.a = v; }, end, d);
}
// Fades a whole subtree, because the UI walk multiplies the group's alpha into everything below
// it: a graphic at 0.5 in a group at 0.5 shows at 0.25. Hits are governed by blocksRaycasts, not
// by this alpha.
Tween TweenFade(CanvasGroup& group, float end, float d) {
  return Field(group, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, const float& v) { x.alpha = v; },
               end, d);
}
Tween TweenFillAmount(Image& image, float end, float d) {
  return Field(image, [](Image& x) { return x.fillAmount; }, [](Image& x, const float& v) { x.fillAmount = v; }, end,
               d);
}

}  // namespace td
