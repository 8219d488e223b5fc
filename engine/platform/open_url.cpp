/*
 * Passes a link to SDL's opener when an engine exists and isn't headless; both refusals are logged
 * and come back as false.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace td::Platform {

bool OpenURL(const std::string& url) {
  if (!Engine::Exists() || Engine::Current().headless) {
    Log::Info("Headless: not opening " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace td::Platform
