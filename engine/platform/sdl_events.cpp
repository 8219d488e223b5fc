/*
 * Turns one SDL event into an engine call or passes it on to input along with the window size.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include "engine/input/sdl_input.h"

namespace td {

void HandleSdlEvent(const SDL_Event& e, Engine& engine, glm::ivec2 windowSize) {
  switch (e.type) {
    case SDL_QUIT: engine.RequestQuit(); break;
    // Window events other than focus changes end here and are not forwarded to the input layer.
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SendApplicationFocus(false);
      break;
    case SDL_APP_WILLENTERBACKGROUND: engine.SendApplicationPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: engine.SendApplicationPause(false); break;
    default: ForwardSdlEvent(e, windowSize); break;
  }
}

}  // namespace td
