/*
 * Turns node paths and canvas distances into window positions and feeds made-up pointer events to
 * UISystem::RoutePointer, as pointer id 0. The taps and drags are sent even when another node
 * covers the target; the return value only tells whether the target was on top.
 */
#include "engine/ui/ui_tap.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace td::ui {

GameObject* FindNode(std::string_view path) {
  for (Scene* s : AllLoadedScenes())
    if (GameObject* g = s->Find(path)) return g;
  return nullptr;
}

glm::vec2 ScreenCenter(const GameObject* node) {
  const RectTransform* rt = RectTransform::Of(node);
  if (!rt) return {0, 0};
  // The centre goes from node to canvas space, then to window pixels; without a canvas it stays in
  // the first of these.
  const glm::vec2 c = ui::Apply(rt->LocalToCanvas(), rt->rect().center());
  const Canvas* canvas = rt->canvas();
  return canvas ? canvas->CanvasToScreen(c) : c;
}

namespace {
bool Inside(const GameObject* hit, const GameObject* node) {
  for (const GameObject* g = hit; g; g = g->parent())
    if (g == node) return true;
  return false;
}
}  // namespace

bool DragNode(GameObject* node, glm::vec2 canvasDelta, int steps) {
  if (!node || !node->activeInHierarchy() || !RectTransform::Of(node)) return false;
  UISystem& ui = UISystem::Get();
  const glm::vec2 from = ScreenCenter(node);
  const Canvas* canvas = RectTransform::Of(node)->canvas();
  const float s = canvas ? canvas->scaleFactor() : 1.0f;
  // Canvas y points up and window y down: at scale 2 a delta of (10, 30) becomes (20, -60).
  const glm::vec2 screenDelta{canvasDelta.x * s, -canvasDelta.y * s};
  // Asked before the press, since its handlers may change what lies under the point.
  const bool landed = Inside(ui.Raycast(from), node);
  ui.RoutePointer({PointerEvent::Type::Down, 0, from});
  // Starts at 1 so that the last move reaches the end point: 80 pixels in 8 steps move by 10 each.
  for (int i = 1; i <= steps; ++i)
    ui.RoutePointer({PointerEvent::Type::Move, 0, from + screenDelta * (static_cast<float>(i) / steps)});
  ui.RoutePointer({PointerEvent::Type::Up, 0, from + screenDelta});
  return landed;
}

bool ClickNode(GameObject* node) {
  if (!node || !node->activeInHierarchy() || !RectTransform::Of(node)) return false;
  UISystem& ui = UISystem::Get();
  const glm::vec2 at = ScreenCenter(node);
  const bool landed = Inside(ui.Raycast(at), node);
  TapScreen(at);
  return landed;
}

bool Tap(std::string_view path) {
  GameObject* node = FindNode(path);
  if (!node) Log::Warning("Tap: no node at " + std::string(path));
  return ClickNode(node);
}

void TapScreen(glm::vec2 p) {
  UISystem& ui = UISystem::Get();
  ui.RoutePointer({PointerEvent::Type::Down, 0, p});
  ui.RoutePointer({PointerEvent::Type::Up, 0, p});
}

}  // namespace td::ui
