#pragma once
// The debug console: a Dear ImGui window over the running game that lists one page of options by
// category, numbers with their steps and ranges, switches and buttons. It needs the window and its
// GL context, so a headless run has none. In development runs a key (the backquote or F1) opens and
// closes it; otherwise the game opens it (the settings popup's hidden entrance) and its window's
// close box shuts it. While it is open and the pointer or a text field is over it, it takes the
// input, and the game does not see it.
#include <SDL.h>

#include <vector>

#include "engine/console/debug_option.h"
#include "engine/core/engine.h"

namespace td {

class DebugConsole : public EngineSystem {
 public:
  DebugConsole(SDL_Window* window, void* glContext, bool gles, std::vector<DebugOption> options);
  ~DebugConsole() override;

  bool visible = false;
  bool keyOpens = true;  // the backquote and F1 toggle it
  // SDL's events pass through here first; true when the console took the event.
  bool HandleEvent(const SDL_Event& event);

  void Render() override;
  // After the game's renderer has drawn, before the frame is shown.
  int order() const override { return 150; }

 private:
  void DrawPage();
  std::vector<DebugOption> options;
};

}  // namespace td
