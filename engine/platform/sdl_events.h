#pragma once
// SDL events as engine calls: quit asks the main loop to stop; focus gained or lost goes to
// Engine::SendApplicationFocus; entering the background pauses the application and coming back to
// the foreground resumes it (SendApplicationPause). Keys, pointers, touches and controllers go on to
// the input layer (engine/input/sdl_input.h).
#include <glm/glm.hpp>

#include "engine/core/engine.h"

union SDL_Event;

namespace td {

// Applies one event. `windowSize` converts touch positions (SDL gives them as 0..1).
void HandleSdlEvent(const SDL_Event& event, Engine& engine, glm::ivec2 windowSize);

}  // namespace td
