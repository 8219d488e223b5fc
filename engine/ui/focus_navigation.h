#pragma once
// Menus without a pointer: a focus ring on one button, moved by the arrow keys or the d-pad to the
// nearest button in that direction, pressed with Enter or A; B goes back like Escape. A button can
// take the focus when the player could tap it now: active, interactable, and on top at its centre
// (so a popup keeps the focus inside itself and a hidden or sliding view offers none). The first
// key shows the ring on the largest button (a screen's main action); a pointer press hides it.
//
// It acts only while a KeyboardNavigationScope is enabled in a loaded scene (the menus place one;
// the race keeps the arrows for the gas). The bindings are the game's (SetActions).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input_action.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"

namespace td {

class FocusNavigation : public EngineSystem {
 public:
  struct Actions {
    const InputAction* up = nullptr;
    const InputAction* down = nullptr;
    const InputAction* left = nullptr;
    const InputAction* right = nullptr;
    const InputAction* press = nullptr;
    const InputAction* back = nullptr;  // besides Escape, which the UI system already reads
  };

  // The current engine's (created on first use).
  static FocusNavigation& Get();
  void SetActions(const Actions& bound) { actions = bound; }

  Button* focused() const { return focus.get(); }
  bool ringVisible() const;
  // Puts the focus (and the ring) on a button.
  void Focus(Button* button);
  // Whether the player could tap this button now.
  static bool CanFocus(const Button& button);

  glm::vec4 ringColor{1.0f, 0.78f, 0.24f, 1.0f};
  float ringWidth = 6;
  float ringPadding = 10;  // canvas units around the button

  // After the UI system routed this frame's pointer and back key.
  void BeginFrame() override;
  // After layout: the ring follows its button.
  void LateFrame() override;
  int order() const override { return -45; }

 private:
  void Move(glm::vec2 direction);
  Button* Best(glm::vec2 direction) const;
  Button* Default() const;
  void Refocus();
  Shape* Ring();
  Actions actions;
  Ref<Button> focus;
  Ref<Button> previous;  // the focus before the ring moved into a popup
  Ref<Shape> ring;
  bool showing = false;
};

// While enabled in a loaded scene, the keyboard and the gamepad move the focus.
class KeyboardNavigationScope : public Component {
 public:
  // When created: joins the scopes that AnyActive asks.
  void Awake() override;
  static bool AnyActive();
};

}  // namespace td
