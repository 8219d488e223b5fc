#pragma once
// A horizontal slider: pressing or dragging on its track sets the value from the pointer's place
// (left edge = minValue, right edge = maxValue); wholeNumbers rounds to integers. The fill's right
// anchor and the handle's anchors follow the value.
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace td {

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;    // stretched from the left edge to the value
  Ref<RectTransform> handleRect;  // centred on the value
  Event<float> onValueChanged;

  float value() const { return current; }
  // Clamped (and rounded with wholeNumbers); onValueChanged runs when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
  // Re-applies the range to the current value (after minValue/maxValue changed).
  void Refresh() { SetValue(current); }

  void Awake() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override { SetFromPointer(e); }
  void OnDrag(PointerEventData& e) override { SetFromPointer(e); }

 private:
  float Constrain(float v) const;
  void SetFromPointer(const PointerEventData& e);
  void UpdateVisuals();
  float current = 0;
};

// A bar that shows a value between a minimum and a maximum; listeners hear every change.
class ProgressBar : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> fillRect;  // its right anchor follows the progress
  Event<ProgressBar&> onValueChanged;

  float value() const { return current; }
  float progress() const;  // 0..1
  void SetValue(float v);

 private:
  float current = 0;
};

}  // namespace td
