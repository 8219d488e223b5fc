/*
 * Converts between window pixels and canvas units, keeps enabled canvases registered with the UI
 * system, and fits safe-area nodes to the screen. Sizes and conversions are worked out from the
 * current screen size on each call, so a resize needs no update here.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/ui/layout_work.h"
#include "engine/ui/ui_system.h"

namespace td {

float Canvas::scaleFactor() const {
  const glm::vec2 screen = UISystem::Get().screenSize();
  const float w = std::log2(screen.x / referenceResolution.x);
  const float h = std::log2(screen.y / referenceResolution.y);
  // A 3840 x 1080 window gives w = 1 and h = 0 at the default reference, so a match of 0.5 scales
  // by 2^0.5, about 1.41.
  return std::exp2(w + (h - w) * matchWidthOrHeight);
}

glm::vec2 Canvas::size() const { return UISystem::Get().screenSize() / scaleFactor(); }

UIRect Canvas::RootRect() const {
  const glm::vec2 s = size();
  // Centred on the origin; RootMatrix shifts it by half the size, which puts its corner on canvas
  // point 0, 0.
  return UIRect{-s * 0.5f, s};
}

glm::mat3 Canvas::RootMatrix() const { return ui::Translate(size() * 0.5f); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
  const float s = scaleFactor();
  // Canvas y grows upwards and screen y downwards, hence the flip.
  return {p.x * s, UISystem::Get().screenSize().y - p.y * s};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
  const float s = scaleFactor();
  return {p.x / s, (UISystem::Get().screenSize().y - p.y) / s};
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UISystem::Get().AddCanvas(this); }
void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::Find()) ui->RemoveCanvas(this);
}

SafeArea::SafeArea() { layout_work::Add(this); }

SafeArea::~SafeArea() { layout_work::Remove(this); }

void SafeArea::Apply() {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const UISystem& ui = UISystem::Get();
  const glm::vec2 screen = ui.screenSize();
  const glm::vec4 safe = ui.safeArea();  // x, y (from the top), width, height in pixels
  // Anchors count from the bottom: on a 1000 px high screen, y = 50 and height 900 give 0.05 here
  // and 0.95 for the top.
  rt->anchorMin = {safe.x / screen.x, 1.0f - (safe.y + safe.w) / screen.y};
  rt->anchorMax = {(safe.x + safe.z) / screen.x, 1.0f - safe.y / screen.y};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
}

namespace ui {
float GroupAlpha(const GameObject* node) {
  float a = 1;
  // The walk includes the node itself; nested alphas of 0.5 and 0.5 give 0.25.
  for (const GameObject* g = node; g; g = g->parent())
    if (auto* cg = g->GetComponent<CanvasGroup>()) a *= cg->alpha;
  return a;
}
bool GroupsInteractable(const GameObject* node) {
  for (const GameObject* g = node; g; g = g->parent())
    if (auto* cg = g->GetComponent<CanvasGroup>())
      if (!cg->interactable) return false;
  return true;
}
}  // namespace ui

}  // namespace td
