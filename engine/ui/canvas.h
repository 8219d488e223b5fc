#pragma once
// The root of a UI tree: a 1920 x 1080 reference canvas scaled to the window like a landscape phone
// game. The canvas' box is the window measured in reference units; with matchWidthOrHeight = 1 the
// height always reads 1080 and a wider window shows more width (0 matches the width instead; values
// between blend the two logarithmically). Canvases draw in sortOrder, higher on top.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace td {

class Canvas : public Component {
 public:
  int sortOrder = 0;
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 1.0f;

  // Window pixels per canvas unit.
  float scaleFactor() const;
  // The canvas' size in reference units.
  glm::vec2 size() const;
  UIRect RootRect() const;
  glm::mat3 RootMatrix() const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
  glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Keeps its node's box on the screen's safe area (the part of a notched phone screen that shows
// everything); a child of the canvas' root.
class SafeArea : public Component {
 public:
  SafeArea();
  ~SafeArea() override;
  // Called by the layout pass before the node's children are placed.
  void Apply();
};

// Fades and locks a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;   // false: the buttons and sliders below ignore the pointer
  bool blocksRaycasts = true; // false: the pointer passes through the subtree
};

namespace ui {
// The combined alpha, interactable and blocksRaycasts of the canvas groups from `node` up.
float GroupAlpha(const GameObject* node);
bool GroupsInteractable(const GameObject* node);
}  // namespace ui

}  // namespace td
