/*
 * Shows a long list through a small pool of reused cells. Drags and LateUpdate() move one scroll
 * offset, and Bind() turns that offset into item indices, cell positions and SetCell() calls.
 * Bind() needs the content node made in Awake() and a cellBuilder; until both exist it returns
 * early, and the call at the end of each LateUpdate() catches up later. Count, offset and the
 * index stored per cell are the state that all paths share.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace td {

void RecyclingScrollList::Awake() {
  if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
  // An invisible surface so that drags between cells still reach the list.
  if (!GetComponent<Image>()) gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0};
  GameObject* c = GameObject::Create("Content", gameObject());
  auto* rt = c->AddComponent<RectTransform>();
  rt->Stretch();
  content = Ref<RectTransform>(rt);
}

float RecyclingScrollList::viewportLength() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return 0;
  const glm::vec2 s = rt->rect().size;
  return vertical ? s.y : s.x;
}

float RecyclingScrollList::maxOffset() const {
  // The last cell has no spacing after it. Ten cells of 140 with spacing and padding of 16 make 32
  // + 1560 - 16 = 1576, so a view of 600 scrolls up to 976.
  const float total = padding * 2 + stride() * static_cast<float>(count) - (count > 0 ? spacing : 0);
  return std::max(0.0f, total - viewportLength());
}

void RecyclingScrollList::SetScrollOffset(float value) {
  offset = std::clamp(value, 0.0f, maxOffset());
  velocity = 0;
  Bind();
}

void RecyclingScrollList::ScrollIntoView(int index) {
  const float start = padding + stride() * static_cast<float>(index);
  const float end = start + (vertical ? cellSize.y : cellSize.x);
  if (start < offset)
    SetScrollOffset(start - padding);
  else if (end > offset + viewportLength())
    SetScrollOffset(end + padding - viewportLength());
}

void RecyclingScrollList::ReloadData() {
  auto source = dataSource.lock();
  count = source ? std::max(0, source->GetItemCount()) : 0;
  // Forgetting the indices forces SetCell() on every cell in use, even where the index stays the
  // same but the item's data has changed.
  for (Cell& c : cells) c.index = -1;
  offset = std::clamp(offset, 0.0f, maxOffset());
  Bind();
}

GameObject* RecyclingScrollList::CellForIndex(int index) const {
  for (const Cell& c : cells)
    if (c.index == index && c.object && c.object->activeSelf()) return c.object.get();
  return nullptr;
}

void RecyclingScrollList::Bind() {
  auto source = dataSource.lock();
  RectTransform* parent = content.get();
  if (!parent || !cellBuilder) return;
  // The extra cell covers a view that cuts through cells at both ends: 600 / 156 rounds up to 4,
  // plus 1 gives 5.
  const size_t needed = static_cast<size_t>(std::ceil(viewportLength() / stride())) + 1;
  while (cells.size() < std::min<size_t>(needed, static_cast<size_t>(count))) {
    GameObject* made = cellBuilder(parent->gameObject());
    if (!made) return;
    cells.push_back({Ref<GameObject>(made), -1});
  }
  const int first = static_cast<int>(std::floor(std::max(0.0f, offset - padding) / stride()));
  for (size_t k = 0; k < cells.size(); ++k) {
    GameObject* cell = cells[k].object.get();
    if (!cell) continue;
    // Each item keeps a fixed pool slot (index mod pool size) so scrolling rebinds only the cells
    // that left the view.
    const int base = first - first % static_cast<int>(cells.size());
    // With 5 cells and first = 7, base is 5: slots 0 and 1 would get items 5 and 6, which are out
    // of view, so they take 10 and 11, while slots 2 to 4 keep 7 to 9. When first becomes 8, only
    // slot 2 changes, from 7 to 12.
    int index = base + static_cast<int>(k);
    if (index < first) index += static_cast<int>(cells.size());
    if (index >= count || !source) {
      cell->SetActive(false);
      // Clearing the index makes the slot call SetCell() again once an item returns to it.
      cells[k].index = -1;
      continue;
    }
    cell->SetActive(true);
    RectTransform* rt = cell->GetComponent<RectTransform>();
    if (rt) {
      rt->sizeDelta = cellSize;
      const float along = padding + stride() * static_cast<float>(index) - offset;
      if (vertical) {
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, -along};
      } else {
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        rt->pivot = {0, 0.5f};
        rt->anchoredPosition = {along, 0};
      }
    }
    if (cells[k].index != index) {
      cells[k].index = index;
      source->SetCell(cell, index);
    }
  }
}

void RecyclingScrollList::OnBeginDrag(PointerEventData&) {
  if (!draggable) return;
  dragging = true;
  velocity = 0;
}

void RecyclingScrollList::OnDrag(PointerEventData& e) {
  if (!dragging) return;
  // A larger offset moves cells up in a vertical list but left in a horizontal one, hence the
  // opposite signs.
  float move = vertical ? e.delta.y : -e.delta.x;
  // Past an end the list follows the finger at half speed.
  if (offset < 0 || offset > maxOffset()) move *= 0.5f;
  offset += move;
  const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
  // Blending with the previous velocity evens out jittery frames; the floor on dt keeps the
  // division finite.
  velocity = 0.6f * velocity + 0.4f * (move / dt);
  Bind();
}

void RecyclingScrollList::OnEndDrag(PointerEventData&) { dragging = false; }

void RecyclingScrollList::LateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  if (!dragging && dt > 0) {
    const float hi = maxOffset();
    if (offset < 0 || offset > hi) {
      const float target = offset < 0 ? 0 : hi;
      // At 60 frames per second this closes a fifth of the gap each frame, say from -50 to -40.
      // The cap at 1 stops a long frame from overshooting the end.
      offset += (target - offset) * std::min(1.0f, dt * 12);
      if (std::abs(target - offset) < 0.5f) offset = target;
      velocity = 0;
    } else if (velocity != 0) {
      offset += velocity * dt;
      // Raising the rate to dt makes the slowdown independent of the frame rate.
      velocity *= std::pow(decelerationRate, dt);
      if (std::abs(velocity) < 5) velocity = 0;
    }
  }
  Bind();
}

}  // namespace td
