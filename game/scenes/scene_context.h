#pragma once
// What the scene builders take from the running game: the managers the start-up scene's registry
// hands out, the outside services, and what the look-review scenes were asked to show. The app
// fills it at boot.
#include <string>

namespace td {

class ManagerAssets;
struct OutsideServices;

struct SceneContext {
  ManagerAssets* managers = nullptr;
  OutsideServices* services = nullptr;  // analytics, remote settings, attribution, notifications
  std::string dataDir;                  // where the services keep their files
  std::string appVersion;
  std::string hudPreview;             // the moment the HUD preview freezes (--hud-preview)
  std::string applicationVersion;     // shown in the settings
  std::string menuPreview;            // the popup the menus show for a look review (--menu-preview)
  std::string scenery;                // "day" or "night": the scenery preview's scenery
  std::string sceneryView = "start";  // the scenery preview's camera
  bool slowMotion = true;             // a close finish slows the race scene for a moment
};

}  // namespace td
