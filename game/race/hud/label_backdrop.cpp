#include "game/race/hud/label_backdrop.h"

#include <algorithm>

#include "engine/core/time.h"

namespace td {

void LabelBackdrop::LateUpdate() {
  Label* l = label.get();
  Shape* pill = GetComponent<Shape>();
  RectTransform* rt = GetComponent<RectTransform>();
  if (!l || !pill || !rt) return;
  const bool hasText = l->text.size() >= std::max<size_t>(minLength, 1) && l->color.a > 0.01f &&
                       l->gameObject()->activeInHierarchy();
  if (hasText && l->text != measured) {
    measured = l->text;
    rt->sizeDelta = l->preferredSize() + padding * 2.0f;
  }
  // A quick fade either way, on real time (texts change while paused too).
  const float target = hasText ? opacity : 0;
  const float step = Time::unscaledDeltaTime() * 6;
  pill->color.a = pill->color.a < target ? std::min(target, pill->color.a + step) : std::max(target, pill->color.a - step);
  pill->cornerRadius = rt->sizeDelta.y * 0.5f;
  // The plate pops with its text.
  if (RectTransform* text = l->GetComponent<RectTransform>()) rt->localScale = text->localScale;
}

}  // namespace td
