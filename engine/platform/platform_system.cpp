/*
 * Brackets the frame: BeginFrame drains SDL's queue, offering each event to the filter first, then
 * publishes the new sizes; EndFrame saves a requested screenshot and swaps.
 */
#include "engine/platform/platform_system.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"

namespace td {

PlatformSystem::PlatformSystem(Window& window) : window(window) {
  if (Renderer* r = Renderer::Get()) r->SetScreenSize(window.drawableSize());
}

void PlatformSystem::ScreenshotAt(long frame, std::string path) {
  screenshotFrame = frame;
  screenshotPath = std::move(path);
}

void PlatformSystem::BeginFrame() {
  Engine& engine = Engine::Current();
  const glm::ivec2 size = window.size();
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!eventFilter || !eventFilter(e)) HandleSdlEvent(e, engine, size);
  if (Renderer* r = Renderer::Get()) r->SetScreenSize(window.drawableSize());
  // The last size starts at 0 by 0, so the first frame also reports the window's size.
  if (window.size() != lastSize) {
    lastSize = window.size();
    if (screenResized) screenResized(lastSize);
  }
}

void PlatformSystem::EndFrame() {
  // Swapping leaves the back buffer undefined, so the screen is read before it. The request is
  // cleared even if writing fails.
  if (screenshotFrame >= 0 && Engine::Current().time.frameCount == screenshotFrame) {
    if (Renderer* r = Renderer::Get())
      if (WritePng(screenshotPath, *r->ReadScreen())) Log::Info("Screenshot written to " + screenshotPath);
    screenshotFrame = -1;
  }
  window.Swap();
}

}  // namespace td
