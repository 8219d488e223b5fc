#pragma once
// Keys, pointers and touches, as the game reads them. The platform layer (SDL) or a test feeds
// events in; the engine's input system turns them into per-frame state at the start of each frame.
//
// Pointer positions are in window pixels with the origin at the top left; the UI converts them into
// its reference canvas.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/engine.h"

namespace td {

enum class Key { W, N, Up, Down, Left, Right, Space, Escape, Enter, Backspace, F1, F2, F3, F12, A, D, Count };

// Triggers count as held when pressed past half-way (see Gamepads).
enum class GamepadButton {
  A, B, X, Y, Start, Back, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

// The sticks' axes, -1 (left, up) to 1 (right, down), with the dead zone already taken out.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, Count };

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  int id;  // 0 for the mouse, a finger id for touches
  glm::vec2 position;
};

class Input : public EngineSystem {
 public:
  // The input system of the current engine (created on first use).
  static Input& Get();

  // ---- Reading (game code) ----
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);  // pressed in this frame
  static bool GetKeyUp(Key k);    // released in this frame
  static bool GetButton(GamepadButton b);
  static bool GetButtonDown(GamepadButton b);
  static bool GetButtonUp(GamepadButton b);
  static float GetAxis(GamepadAxis a);
  // Pointer events of this frame, in arrival order (the UI routes them).
  const std::vector<PointerEvent>& pointerEvents() const { return framePointer; }
  glm::vec2 pointerPosition() const { return lastPointer; }

  // ---- Feeding (platform layer and tests); takes effect at the start of the next frame ----
  void PressKey(Key k);
  void ReleaseKey(Key k);
  void PressButton(GamepadButton b);
  void ReleaseButton(GamepadButton b);
  // An axis keeps its value until it is set again (a stick at rest reports 0).
  void SetAxis(GamepadAxis a, float value);
  void Pointer(PointerEvent e);

  void BeginFrame() override;
  int order() const override { return -100; }

 private:
  friend class InputAction;
  struct Edge {
    bool held = false, down = false, up = false;
    bool was = false;  // held at the end of the previous frame
  };
  struct Queued {
    bool isKey;
    int index;
    bool pressed;
  };
  std::vector<Queued> queued;
  Edge keys[static_cast<int>(Key::Count)];
  Edge buttons[static_cast<int>(GamepadButton::Count)];
  float axes[static_cast<int>(GamepadAxis::Count)] = {};
  std::vector<PointerEvent> queuedPointer, framePointer;
  glm::vec2 lastPointer{0};
};

}  // namespace td
