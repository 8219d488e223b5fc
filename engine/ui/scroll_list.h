#pragma once
// A scrolling list that binds a few cells to many items: a data source says how many items there
// are and fills cell i; only the cells in view (plus one) exist, and scrolling rebinds them. The
// player drags it (with inertia and a spring back at the ends). The node clips its cells; its
// "Content" child holds them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace td {

class ScrollListDataSource {
 public:
  virtual ~ScrollListDataSource() = default;
  virtual int GetItemCount() = 0;
  virtual void SetCell(GameObject* cell, int index) = 0;
};

class RecyclingScrollList : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  bool vertical = true;
  glm::vec2 cellSize{600, 140};
  float spacing = 16;
  float padding = 16;
  float decelerationRate = 0.135f;  // velocity kept after one second of coasting
  bool draggable = true;            // false holds the list where it is (a lesson points into it)
  // Makes one cell under the given parent (its content is filled by the data source).
  std::function<GameObject*(GameObject* parent)> cellBuilder;

  // The data source is usually the component that owns the list; it is held weakly.
  template <class T>
  void SetDataSource(T* source) {
    dataSource = std::dynamic_pointer_cast<ScrollListDataSource>(source->shared_from_this());
    ReloadData();
  }
  // Re-reads the count and rebinds every cell.
  void ReloadData();
  float scrollOffset() const { return offset; }
  void SetScrollOffset(float value);
  float maxOffset() const;
  // The cell bound to the item, if it is in view.
  GameObject* CellForIndex(int index) const;
  // Scrolls as little as it takes to show the item's cell whole.
  void ScrollIntoView(int index);

  void Awake() override;
  // Every frame, on unscaled time: inertia, spring back, cell binding.
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  void Bind();
  float viewportLength() const;
  float stride() const { return (vertical ? cellSize.y : cellSize.x) + spacing; }
  std::weak_ptr<ScrollListDataSource> dataSource;
  Ref<RectTransform> content;
  struct Cell {
    Ref<GameObject> object;
    int index = -1;
  };
  std::vector<Cell> cells;
  int count = 0;
  float offset = 0;
  float velocity = 0;
  bool dragging = false;
};

}  // namespace td
