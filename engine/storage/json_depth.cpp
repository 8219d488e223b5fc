/*
 * Measures nesting with a heap-allocated stack of nodes still to visit, so deep input cannot
 * exhaust the call stack.
 */
#include "engine/storage/json_depth.h"

#include <utility>
#include <vector>

namespace td {

bool NestsDeeperThan(const nlohmann::json& value, int limit) {
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    // With limit 1, [5] passes, but [[5]] stops at the inner array, because 1 + 1 > 1.
    if (depth + 1 > limit) return true;
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace td
