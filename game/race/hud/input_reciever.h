#pragma once
// A drag area of the menus (the garage camera turns with it): the drag and the release on it are
// handed on as class-wide notifications to whoever listens.
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "game/shell/view.h"

namespace td {

class InputReciever : public View,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerUpHandler {
 public:
  static Event<PointerEventData&> DragBegin;
  static Event<PointerEventData&> Drag;
  static Event<PointerEventData&> DragEnd;
  static Event<PointerEventData&> PointerUp;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace td
