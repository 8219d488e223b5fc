#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/ui/rect_transform.h"

namespace td {

void LayoutGroup::RebuildImmediate() {
  RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  const UIRect box = self->rect();
  std::vector<RectTransform*> items;
  for (auto& child : gameObject()->children())
    if (child->activeSelf() && !child->destroyed())
      if (auto* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
  if (items.empty()) return;

  const int axis = horizontal ? 0 : 1, cross = 1 - axis;
  const glm::vec2 inner{box.size.x - padding.left - padding.right, box.size.y - padding.top - padding.bottom};
  std::vector<glm::vec2> sizes;
  float total = spacing * static_cast<float>(items.size() - 1);
  for (RectTransform* rt : items) {
    // Children are pinned to the group's top left, so their box size is their sizeDelta.
    glm::vec2 s = rt->rect().size;
    if (childControlCrossSize) s[cross] = inner[cross];
    sizes.push_back(s);
    total += s[axis];
  }
  const int a = static_cast<int>(childAlignment);
  const float along[3] = {0.0f, 0.5f, 1.0f};
  // Main-axis and cross-axis alignment fractions (0 = start: left or top).
  const float hFrac = along[a % 3], vFrac = along[a / 3];
  const float mainFrac = horizontal ? hFrac : vFrac, crossFrac = horizontal ? vFrac : hFrac;
  float cursor = (inner[axis] - total) * mainFrac;
  for (size_t i = 0; i < items.size(); ++i) {
    RectTransform* rt = items[i];
    const glm::vec2 s = sizes[i];
    glm::vec2 offset;  // from the inner box's top left, y down
    offset[axis] = cursor;
    offset[cross] = (inner[cross] - s[cross]) * crossFrac;
    cursor += s[axis] + spacing;
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = s;
    rt->anchoredPosition = {padding.left + offset.x + rt->pivot.x * s.x,
                            -(padding.top + offset.y) - (1 - rt->pivot.y) * s.y};
  }
}

}  // namespace td
