/*
 * Places a group's children along one axis and remembers the boxes it gave them, so an unchanged
 * group costs only a comparison. LayOutIn compares before it calls Place, while RebuildImmediate
 * always places. Each group is on the layout_work list from construction to destruction.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_work.h"
#include "engine/ui/rect_transform.h"

namespace td {

namespace {
// The children a group places: active, alive, with a box; in child order.
template <class F>
void ForEachItem(const GameObject& group, F&& fn) {
  for (auto& child : group.children())
    if (child->activeSelf() && !child->destroyed())
      if (auto* rt = child->GetComponent<RectTransform>()) fn(*rt);
}
}  // namespace

LayoutGroup::LayoutGroup(bool horizontal) : horizontal(horizontal) { layout_work::Add(this); }

LayoutGroup::~LayoutGroup() { layout_work::Remove(this); }

LayoutGroup::Settings LayoutGroup::CurrentSettings(glm::vec2 boxSize) const {
  return {padding.left, padding.right, padding.top, padding.bottom, spacing, childAlignment, childControlCrossSize, boxSize};
}

void LayoutGroup::RebuildImmediate() {
  if (RectTransform* self = GetComponent<RectTransform>()) Place(self->rect().size);
}

void LayoutGroup::LayOutIn(glm::vec2 boxSize) {
  if (!Unchanged(boxSize)) Place(boxSize);
}

// Compares the children with the boxes Place left, in order, so a child that was moved, added,
// removed or reordered forces a new layout. The final count check catches children missing from
// the end.
bool LayoutGroup::Unchanged(glm::vec2 boxSize) const {
  if (!placedOnce || !(lastSettings == CurrentSettings(boxSize))) return false;
  size_t i = 0;
  bool same = true;
  ForEachItem(*gameObject(), [&](const RectTransform& rt) {
    same = same && i < placed.size() &&
           placed[i] == Placed{&rt, rt.anchorMin, rt.anchorMax, rt.pivot, rt.anchoredPosition, rt.sizeDelta};
    ++i;
  });
  return same && i == placed.size();
}

void LayoutGroup::Place(glm::vec2 boxSize) {
  placedOnce = true;
  lastSettings = CurrentSettings(boxSize);
  placed.clear();
  sizes.clear();
  const int axis = horizontal ? 0 : 1, cross = 1 - axis;
  const glm::vec2 inner{boxSize.x - padding.left - padding.right, boxSize.y - padding.top - padding.bottom};
  float total = 0;
  // Sizes are gathered first because the alignment needs the total length before the first child
  // can be placed.
  ForEachItem(*gameObject(), [&](const RectTransform& rt) {
    // Children are pinned to the group's top left, so their box size is their sizeDelta.
    glm::vec2 s = rt.rect().size;
    if (childControlCrossSize) s[cross] = inner[cross];
    sizes.push_back(s);
    total += s[axis];
  });
  if (sizes.empty()) return;
  total += spacing * static_cast<float>(sizes.size() - 1);

  const int a = static_cast<int>(childAlignment);
  const float along[3] = {0.0f, 0.5f, 1.0f};
  // Main-axis and cross-axis alignment fractions (0 = start: left or top).
  const float hFrac = along[a % 3], vFrac = along[a / 3];
  const float mainFrac = horizontal ? hFrac : vFrac, crossFrac = horizontal ? vFrac : hFrac;
  // With 300 units inside and 200 of children, centring starts at 50.
  float cursor = (inner[axis] - total) * mainFrac;
  size_t i = 0;
  ForEachItem(*gameObject(), [&](RectTransform& rt) {
    const glm::vec2 s = sizes[i++];
    glm::vec2 offset;  // from the inner box's top left, y down
    offset[axis] = cursor;
    offset[cross] = (inner[cross] - s[cross]) * crossFrac;
    cursor += s[axis] + spacing;
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = s;
    // The anchored position is that of the pivot, with y up: left padding 10, offset 50, width 100
    // and pivot 0.5 give x = 110.
    rt.anchoredPosition = {padding.left + offset.x + rt.pivot.x * s.x,
                           -(padding.top + offset.y) - (1 - rt.pivot.y) * s.y};
    placed.push_back({&rt, rt.anchorMin, rt.anchorMax, rt.pivot, rt.anchoredPosition, rt.sizeDelta});
  });
}

}  // namespace td
