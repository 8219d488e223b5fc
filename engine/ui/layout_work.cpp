/*
 * Keeps one list of layout parts for all scenes and derives from it the nodes a layout pass has to
 * visit.
 */
#include "engine/ui/layout_work.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace td::layout_work {
namespace {
std::vector<const Component*>& Parts() {
  static std::vector<const Component*> parts;
  return parts;
}
}  // namespace

void Add(const Component* part) { Parts().push_back(part); }

void Remove(const Component* part) { std::erase(Parts(), part); }

void Branches(std::vector<const GameObject*>& out) {
  out.clear();
  for (const Component* part : Parts()) {
    if (part->destroyed()) continue;
    const GameObject* node = part->gameObject();
    if (!node || node->destroyed()) continue;
    // Parts that share ancestors push them repeatedly; sorting brings the copies together so that
    // unique can drop them.
    for (const GameObject* g = node; g; g = g->parent()) out.push_back(g);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace td::layout_work
