/*
 * Keeps typed pointers to a node's components and repeats the dynamic_casts only when the node's
 * component generation differs from the stored one. The pointers are not owned.
 */
#include "engine/ui/ui_node_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/show_hide.h"

namespace td {

void UINodeParts::Update(const GameObject& node) {
  if (generation == node.componentGeneration()) return;
  *this = UINodeParts{};
  generation = node.componentGeneration();
  // The first of each kind, as GetComponent finds it.
  for (const auto& c : node.components()) {
    Component* p = c.get();
    if (p->destroyed()) continue;
    // The tests are independent, so one component can fill several slots, and a slot already
    // filled skips its cast.
    if (!safeArea) safeArea = dynamic_cast<SafeArea*>(p);
    if (!showHide) showHide = dynamic_cast<UIShowHide*>(p);
    if (!selectable) selectable = dynamic_cast<Selectable*>(p);
    if (!group) group = dynamic_cast<CanvasGroup*>(p);
    if (!layout) layout = dynamic_cast<LayoutGroup*>(p);
    if (!mask) mask = dynamic_cast<RectMask*>(p);
    if (auto* g = dynamic_cast<Graphic*>(p)) graphics.push_back(g);
  }
}

}  // namespace td
