/*
 * Collects key, button and pointer events in queues and turns them into the state of one frame.
 * BeginFrame applies the queues in arrival order, so the static readers give the same key and
 * button answers throughout a frame. Axes are not queued: SetAxis writes the value that GetAxis
 * reads.
 */
#include "engine/input/input.h"

namespace td {

Input& Input::Get() {
  Engine& e = Engine::Current();
  if (Input* i = e.GetSystem<Input>()) return *i;
  return *e.AddSystem(std::make_unique<Input>());
}

bool Input::GetKey(Key k) { return Get().keys[static_cast<int>(k)].held; }
bool Input::GetKeyDown(Key k) { return Get().keys[static_cast<int>(k)].down; }
bool Input::GetKeyUp(Key k) { return Get().keys[static_cast<int>(k)].up; }
bool Input::GetButton(GamepadButton b) { return Get().buttons[static_cast<int>(b)].held; }
bool Input::GetButtonDown(GamepadButton b) { return Get().buttons[static_cast<int>(b)].down; }
bool Input::GetButtonUp(GamepadButton b) { return Get().buttons[static_cast<int>(b)].up; }
float Input::GetAxis(GamepadAxis a) { return Get().axes[static_cast<int>(a)]; }
void Input::SetAxis(GamepadAxis a, float value) { axes[static_cast<int>(a)] = value; }

void Input::PressKey(Key k) { queued.push_back({true, static_cast<int>(k), true}); }
void Input::ReleaseKey(Key k) { queued.push_back({true, static_cast<int>(k), false}); }
void Input::PressButton(GamepadButton b) { queued.push_back({false, static_cast<int>(b), true}); }
void Input::ReleaseButton(GamepadButton b) { queued.push_back({false, static_cast<int>(b), false}); }
void Input::Pointer(PointerEvent e) { queuedPointer.push_back(e); }

void Input::BeginFrame() {
  for (auto& k : keys) {
    k.down = k.up = false;
    // Saved before the queue is applied, so it still holds the previous frame's state.
    k.was = k.held;
  }
  for (auto& b : buttons) {
    b.down = b.up = false;
    b.was = b.held;
  }
  for (const Queued& q : queued) {
    Edge& e = q.isKey ? keys[q.index] : buttons[q.index];
    // Only a real change sets an edge, so a repeated press is ignored. A press and release queued
    // in the same frame leave down and up both true and held false.
    if (q.pressed && !e.held) e.down = true;
    if (!q.pressed && e.held) e.up = true;
    e.held = q.pressed;
  }
  queued.clear();
  framePointer = std::move(queuedPointer);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  queuedPointer.clear();
  // Without pointer events the last known position stays.
  if (!framePointer.empty()) lastPointer = framePointer.back().position;
}

}  // namespace td
