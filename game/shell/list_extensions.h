#pragma once
// Helpers on lists used by the carousels and the drivers' pickers.
#include <vector>

#include "engine/core/random.h"

namespace td::ListExtensions {

// The neighbour of `index` on a circular list: the next one going right, the previous one going
// left, wrapping at both ends. An empty list gives -1 (there is no element to point at).
template <class T>
int GetIndexOnCarousel(const std::vector<T>& list, bool right, int index) {
  const int count = static_cast<int>(list.size());
  if (count == 0) return -1;
  const int step = right ? 1 : count - 1;
  return ((index + step) % count + count) % count;
}

// An element at a uniformly random index, from the game's one random source. An empty list gives
// a default element.
template <class T>
T GetRandom(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace td::ListExtensions
