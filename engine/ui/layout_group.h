#pragma once
// Rows and columns: a layout group places its active children one after another (left to right, or
// top to bottom) with spacing and padding, aligned inside its box. The UI system applies it every
// frame before drawing, and only when something it reads changed since it last placed the children
// (its box size, its settings, which children are active, or a child's box as it left it);
// RebuildImmediate() applies it now (when code reads the positions at once).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace td {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
 public:
  ~LayoutGroup() override;
  RectOffset padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  // Children are stretched across the group (their height in a row, their width in a column).
  bool childControlCrossSize = false;

  void RebuildImmediate();
  // The UI walk's call, with the group's box as the walk found it: places the children unless
  // nothing they depend on changed.
  void LayOutIn(glm::vec2 boxSize);

 protected:
  explicit LayoutGroup(bool horizontal);

 private:
  // A child's box as the group left it.
  struct Placed {
    const void* child;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool operator==(const Placed&) const = default;
  };
  struct Settings {
    float left, right, top, bottom, spacing;
    ChildAlignment alignment;
    bool crossSize;
    glm::vec2 boxSize;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings(glm::vec2 boxSize) const;
  bool Unchanged(glm::vec2 boxSize) const;
  void Place(glm::vec2 boxSize);

  bool horizontal;
  bool placedOnce = false;
  Settings lastSettings{};
  std::vector<Placed> placed;
  std::vector<glm::vec2> sizes;  // scratch, kept to spare an allocation a layout
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(false) {}
};

// Cuts what the node's descendants draw (and where they take hits) to the node's box.
class RectMask : public Component {};

}  // namespace td
