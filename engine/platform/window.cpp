#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace td {
namespace {

bool HasDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A video driver chosen by name (SDL's offscreen one, which draws with EGL and no screen; or KMS)
  // needs neither.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return (x && *x) || (w && *w) || (driver && *driver);
#else
  return true;
#endif
}

void* MakeContext(SDL_Window* w, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(w);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
  if (!HasDisplay()) {
    Log::Notice("No display found: running without a window (as --headless)");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Warning(std::string("No video: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  // Full screen takes the display's size from the start: without a window manager to grow it (a
  // bare X server, a kiosk), a window opened at the windowed size would stay that small while the
  // game drew for the whole screen.
  int width = options.width, height = options.height;
  SDL_DisplayMode desktop;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    width = desktop.w;
    height = desktop.h;
  }
  std::unique_ptr<Window> w(new Window());
  w->window = SDL_CreateWindow(options.title.c_str(), options.fullscreen ? 0 : SDL_WINDOWPOS_CENTERED,
                               options.fullscreen ? 0 : SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window) {
    Log::Warning(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  w->context = options.gles ? nullptr : MakeContext(w->window, false);
  if (!w->context) {
    w->context = MakeContext(w->window, true);
    w->isGles = w->context != nullptr;
  }
  if (!w->context) {
    Log::Warning(std::string("No OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError());
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(w->window, w->context);
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return w;
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  return {w, h};
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

}  // namespace td
