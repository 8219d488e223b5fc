#pragma once
// What the scene builders take from the running game: the managers the start-up scene's registry
// hands out, and what the look-review scenes were asked to show. The app fills it at boot.
#include <string>

namespace td {

class ManagerAssets;

struct SceneContext {
  ManagerAssets* managers = nullptr;
  std::string hudPreview;             // the moment the HUD preview freezes (--hud-preview)
  std::string menuPreview;            // the popup the menus show for a look review (--menu-preview)
  std::string scenery;                // "day" or "night": the scenery preview's scenery
  std::string sceneryView = "start";  // the scenery preview's camera
};

}  // namespace td
