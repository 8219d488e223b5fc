#pragma once
// The platform layer's bridge from SDL events to the engine's input: keys, the mouse, touches and
// game controllers. Call it with every event from SDL_PollEvent; it needs no SDL subsystem of its
// own (controllers need Gamepads::Open()), so tests feed it made-up events.
//
// Touches become pointers with ids from 1 up (0 is the mouse) at window pixels. SDL copies touches
// into mouse events and, on phones, the mouse into touches; the copies are dropped so nothing is seen
// twice. Android's back button is Escape.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <glm/vec2.hpp>

namespace td {

// True when the event was input and has been passed on.
bool ForwardSdlEvent(const SDL_Event& e, glm::ivec2 windowSize);

}  // namespace td
