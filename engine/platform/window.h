#pragma once
// The game's window with its GL context (SDL2). OpenGL 3.3 core where the system has it, else
// OpenGL ES 3.0; the shaders are written for both. The context stays current on the main thread for
// the window's life.
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace td {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;  // tests: a context without showing anything
  bool vsync = true;
  bool gles = false;    // ask for OpenGL ES 3.0 straight away (what phones have)
  std::string title = "Tarmac Dash";
};

class Window {
 public:
  // nullptr, with a warning line, when there is no display or no suitable GL.
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 size() const;          // window coordinates (pointer positions)
  glm::ivec2 drawableSize() const;  // pixels of the GL framebuffer
  void Swap();
  SDL_Window* handle() const { return window; }
  void* glContext() const { return context; }
  bool gles() const { return isGles; }  // the context is OpenGL ES 3.0, not OpenGL 3.3

 private:
  Window() = default;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool isGles = false;
};

}  // namespace td
