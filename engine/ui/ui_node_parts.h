#pragma once
// The components of a UI node that the UI walk reads, found once and kept until the node's list of
// components changes, so a frame's walk does no type look-ups per node.
#include <vector>

namespace td {

class CanvasGroup;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask;
class SafeArea;
class Selectable;
class UIShowHide;

struct UINodeParts {
  SafeArea* safeArea = nullptr;
  UIShowHide* showHide = nullptr;
  Selectable* selectable = nullptr;
  CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  RectMask* mask = nullptr;
  std::vector<Graphic*> graphics;  // in component order, which is draw order
  unsigned generation = ~0u;       // the node's component generation they were found at

  // Refreshes the parts when the node's components changed since they were found.
  void Update(const GameObject& node);
};

}  // namespace td
