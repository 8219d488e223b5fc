#pragma once
// What the screenshot tools share: a booted game stepped frame by frame on the manual clock, taps by
// node path as a finger would, and PNGs of the window saved into a folder.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/platform/platform_system.h"
#include "engine/ui/ui_tap.h"
#include "game/app/game_app.h"

namespace td {

class ScreenTool {
 public:
  // `tapSettle` and `shotSettle`: frames left for the screen to settle after a tap and before a shot.
  ScreenTool(GameApp& app, std::filesystem::path folder, const char* name, int tapSettle, int shotSettle)
      : app(app), folder(std::move(folder)), name(name), tapSettle(tapSettle), shotSettle(shotSettle) {}

  bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) app.RunFrame();
    return condition();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) app.RunFrame();
  }
  bool Tap(const std::string& path) {
    const bool tapped = ui::Tap(path);
    if (!tapped) std::fprintf(stderr, "%s: nothing to tap at %s\n", name, path.c_str());
    Step(tapSettle);
    return tapped;
  }
  void Shot(const std::string& file) {
    Step(shotSettle);
    const std::string path = (folder / file).string();
    app.engine().GetSystem<PlatformSystem>()->ScreenshotAt(Time::frameCount() + 1, path);
    Step(2);
    std::printf("wrote %s\n", path.c_str());
  }

 protected:
  GameApp& app;
  std::filesystem::path folder;
  const char* name;

 private:
  int tapSettle, shotSettle;
};

}  // namespace td
