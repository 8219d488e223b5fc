#include "game/scenes/scenes.h"

#include "engine/core/engine.h"
#include "game/app/game_app.h"
#include "game/race/hud/hud_preview.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/gameplay_scene.h"
#include "game/scenes/menu_placeholder_scene.h"
#include "game/scenes/showroom_scene.h"
#include "game/scenes/scenery/scenery_preview.h"
#include "game/scenes/scenery/scenery_scenes.h"
#include "game/scenes/startup_scene.h"

namespace td {

void RegisterScenes(GameApp& app) {
  SceneManager& scenes = app.engine().scenes;
  scenes.Register("Startup", 0, [&app](Scene& s) { BuildStartupScene(app, s); });
  scenes.Register("Menu", 1, [&app](Scene& s) { BuildMenuPlaceholderScene(app, s); });
  scenes.Register("Gameplay", 2, [&app](Scene& s) { BuildGameplayScene(app, s); });
  scenes.Register("Gallery", -1, [](Scene& s) { BuildGalleryScene(s); });
  scenes.Register("Showroom", -1, [](Scene& s) { BuildShowroomScene(s); });
  scenes.Register("HudPreview", -1, [&app](Scene& s) { BuildHudPreviewScene(s, app.options().hudPreview); });
  scenes.Register(kDaySceneryName, 4, [](Scene& s) { BuildScenery(s, false); });
  scenes.Register(kNightSceneryName, 5, [](Scene& s) { BuildScenery(s, true); });
  scenes.Register(kSceneryPreviewName, -1, [&app](Scene& s) {
    SceneryView view = SceneryView::Start;
    ParseSceneryView(app.options().sceneryView, view);
    BuildSceneryPreview(s, app.options().scenery == "night", view);
  });
}

}  // namespace td
