/*
 * Resolves where a UI node's box lies and how its frame maps to the canvas. rect() and
 * LocalToCanvas() recurse through the parents until a node with a Canvas supplies the root box and
 * matrix, placing each child with RectIn() and LocalMatrix(). Neither stores its result, so a
 * changed anchor or size on an ancestor shows in the next query.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace td {

namespace ui {
glm::mat3 Translate(glm::vec2 t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}
glm::mat3 Scale(glm::vec2 s) {
  glm::mat3 m(1.0f);
  m[0][0] = s.x;
  m[1][1] = s.y;
  return m;
}
glm::mat3 Rotate(float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c, s, 0);
  m[1] = glm::vec3(-s, c, 0);
  return m;
}
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }
}  // namespace ui

// Looks at the direct parent only: one without a RectTransform ends the chain, and the node is
// then laid out against an empty box.
RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) return c;
  return nullptr;
}

UIRect RectTransform::RectIn(const UIRect& parent) const {
  const glm::vec2 a0 = parent.min + parent.size * anchorMin;
  const glm::vec2 a1 = parent.min + parent.size * anchorMax;
  UIRect r;
  r.size = glm::max(a1 - a0 + sizeDelta, glm::vec2(0.0f));
  r.min = -pivot * r.size;
  return r;
}

glm::mat3 RectTransform::LocalMatrix(const UIRect& parent) const {
  const glm::vec2 a0 = parent.min + parent.size * anchorMin;
  const glm::vec2 a1 = parent.min + parent.size * anchorMax;
  const glm::vec2 pivotAt = a0 + (a1 - a0) * pivot + anchoredPosition;
  // Matrices apply right to left: a point is scaled, then rotated, both about the pivot, and moved
  // to the pivot's place last.
  glm::mat3 m = ui::Translate(pivotAt);
  if (localRotation != 0) m = m * ui::Rotate(localRotation);
  if (localScale != glm::vec2(1.0f)) m = m * ui::Scale(localScale);
  return m;
}

UIRect RectTransform::rect() const {
  if (Canvas* c = GetComponent<Canvas>()) return c->RootRect();
  RectTransform* p = parentRect();
  return RectIn(p ? p->rect() : UIRect{});
}

void RectTransform::SetSize(glm::vec2 s) {
  RectTransform* p = parentRect();
  const glm::vec2 parentSize = p ? p->rect().size : glm::vec2(0.0f);
  // Inverts the sum in RectIn(): for a parent 1000 wide and anchors 0 to 1, a width of 900 gives
  // sizeDelta -100.
  sizeDelta = s - parentSize * (anchorMax - anchorMin);
}

void RectTransform::Stretch(glm::vec4 insets) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With left 10 and right 30 in a parent 100 wide, the box is 60 wide and its centre shifts by
  // -10, so it spans 10 to 70.
  sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
  anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
}

glm::mat3 RectTransform::LocalToCanvas() const {
  if (Canvas* c = GetComponent<Canvas>()) return c->RootMatrix();
  RectTransform* p = parentRect();
  if (!p) return LocalMatrix(UIRect{});
  return p->LocalToCanvas() * LocalMatrix(p->rect());
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
  return ui::Apply(glm::inverse(LocalToCanvas()), canvasPoint);
}

glm::vec2 RectTransform::canvasPosition() const { return ui::Apply(LocalToCanvas(), {0, 0}); }

glm::vec2 RectTransform::screenPosition() const {
  Canvas* c = canvas();
  const glm::vec2 p = canvasPosition();
  return c ? c->CanvasToScreen(p) : p;
}

}  // namespace td
