#pragma once
// The layout box of a UI node, in the units of the 1920 x 1080 reference canvas (y up, as the game
// states positions: "anchored y = 650" is 650 units above the anchor).
//
// The box is placed inside the parent's box: the anchors are fractions of the parent's box, the
// pivot is a fraction of this box, anchoredPosition moves the pivot away from the anchor point and
// sizeDelta is what the box adds to the distance between the anchors (its plain size when both
// anchors coincide). Every UI node's GameObject has one; its local frame has the origin at the pivot.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/ui_node_parts.h"

namespace td {

class Canvas;

// An axis-aligned box: min corner and size (y up).
struct UIRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 localScale{1.0f};
  float localRotation = 0;  // degrees, counter-clockwise on screen

  // The box in this node's own frame (origin at the pivot).
  UIRect rect() const;
  glm::vec2 size() const { return rect().size; }
  // Sets sizeDelta so that the box gets this size with the current anchors.
  void SetSize(glm::vec2 size);
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the parent's corners, with the box inset by the given margins (left, bottom,
  // right, top).
  void Stretch(glm::vec4 insets = glm::vec4(0.0f));

  // This frame -> canvas frame (canvas units, origin at the canvas' bottom left, y up).
  glm::mat3 LocalToCanvas() const;
  glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
  // The pivot, in canvas units (what the game calls the world position of a UI node).
  glm::vec2 canvasPosition() const;
  // Where the pivot sits on the window, in pixels (y down).
  glm::vec2 screenPosition() const;

  RectTransform* parentRect() const;
  Canvas* canvas() const;

  // This node's frame -> parent's frame, given the parent's box.
  glm::mat3 LocalMatrix(const UIRect& parentRect) const;
  UIRect RectIn(const UIRect& parentRect) const;

  static RectTransform* Of(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
  }

 private:
  friend class UISystem;
  UINodeParts parts;  // the node's other components, as the UI walk last found them
};

namespace ui {
glm::mat3 Translate(glm::vec2 t);
glm::mat3 Scale(glm::vec2 s);
glm::mat3 Rotate(float degrees);
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p);
}  // namespace ui

}  // namespace td
