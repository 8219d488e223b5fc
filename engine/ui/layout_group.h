#pragma once
// Rows and columns: a layout group places its active children one after another (left to right, or
// top to bottom) with spacing and padding, aligned inside its box. The UI system applies it every
// frame before drawing; RebuildImmediate() applies it now (when code reads the positions at once).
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
  RectOffset padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  // Children are stretched across the group (their height in a row, their width in a column).
  bool childControlCrossSize = false;

  void RebuildImmediate();

 protected:
  explicit LayoutGroup(bool horizontal) : horizontal(horizontal) {}

 private:
  bool horizontal;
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
