#pragma once
// The window's part in the frame: reads SDL's events at the start of each frame (before Input turns
// them into key and pointer state), keeps the screen size current, and shows the frame at its end.
// It can save one frame as a PNG (--screenshot).
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/window.h"

namespace td {

class PlatformSystem : public EngineSystem {
 public:
  explicit PlatformSystem(Window& window);

  // Called at the start of every frame with the window size (the UI lays out for it).
  std::function<void(glm::ivec2)> screenResized;
  // Sees every SDL event before the game; an event it returns true for goes no further (an overlay
  // such as the debug console took it).
  std::function<bool(const SDL_Event&)> eventFilter;

  // Saves the frame with this frame count (Time::frameCount) to `path` before showing it.
  void ScreenshotAt(long frame, std::string path);

  void BeginFrame() override;
  void EndFrame() override;
  int order() const override { return -200; }

 private:
  Window& window;
  glm::ivec2 lastSize{0};
  long screenshotFrame = -1;
  std::string screenshotPath;
};

}  // namespace td
