#pragma once
// Pointer and touch events as UI components receive them. The UI system finds the top-most node
// under the pointer that takes hits (a graphic with raycastTarget) and hands each event to the
// nearest component on that node or above it that implements the matching handler.
#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace td {

class GameObject;

struct PointerEventData {
  int pointerId = 0;               // 0 the mouse, else a finger
  glm::vec2 position{0.0f};        // canvas units of the receiving node's canvas (y up)
  glm::vec2 pressPosition{0.0f};   // where the press began, same units
  glm::vec2 delta{0.0f};           // movement since the last event, same units
  glm::vec2 screenPosition{0.0f};  // window pixels (y down)
  bool dragging = false;
  Ref<GameObject> pointerPress;    // the node that received the press
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace td
