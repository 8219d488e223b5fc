/*
 * Keeps a bounded value and mirrors it in the anchors of the fill and, for the slider, the handle.
 * Pointer input becomes a fraction of the track, then a value through SetValue(), which constrains
 * it, moves the visuals and notifies last.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace td {

float Slider::Constrain(float v) const {
  // std::clamp needs ordered limits, so the bounds are sorted; a range that runs from 10 down to 0
  // also works.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  current = Constrain(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float next = Constrain(v);
  const bool changed = next != current;
  current = next;
  // Runs even when the value is unchanged, because Refresh() relies on it to move the fill and
  // handle after a range change.
  UpdateVisuals();
  if (changed) onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (current - minValue) / (maxValue - minValue);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base call records the press before the value jumps to the pointer.
  Selectable::OnPointerDown(e);
  SetFromPointer(e);
}

void Slider::SetFromPointer(const PointerEventData& e) {
  if (!IsInteractable()) return;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const UIRect r = rt->rect();
  if (r.size.x <= 0) return;
  const glm::vec2 local = rt->CanvasToLocal(e.position);
  SetNormalizedValue(std::clamp((local.x - r.min.x) / r.size.x, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
  const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {t, 1};
    // With no size of its own, the fill spans exactly the distance between its anchors.
    f->sizeDelta = {0, 0};
    f->anchoredPosition = {0, 0};
  }
  if (RectTransform* h = handleRect.get()) {
    h->anchorMin = {t, 0.5f};
    h->anchorMax = {t, 0.5f};
    h->anchoredPosition = {0, 0};
  }
}

float ProgressBar::progress() const {
  if (maxValue == minValue) return 0;
  return std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void ProgressBar::SetValue(float v) {
  current = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {progress(), 1};
    f->sizeDelta = {0, 0};
    f->anchoredPosition = {0, 0};
  }
  // Unlike Slider, this notifies on each call, even if the value stays the same.
  onValueChanged.Invoke(*this);
}

}  // namespace td
