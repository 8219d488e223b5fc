#pragma once
// The enabled components of one kind, in the order they were enabled. Renderer-facing components
// join in OnEnable and leave in OnDisable (which always runs before destruction), so the renderer
// walks short lists instead of every scene's hierarchy.
#include <algorithm>
#include <vector>

namespace td {

template <class T>
class LiveList {
 public:
  static const std::vector<T*>& All() { return items(); }
  static void Add(T* t) {
    Remove(t);
    items().push_back(t);
  }
  static void Remove(T* t) { std::erase(items(), t); }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace td
