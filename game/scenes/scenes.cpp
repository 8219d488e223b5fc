#include "game/scenes/scenes.h"

#include "engine/core/engine.h"
#include "game/app/game_app.h"
#include "game/race/hud/hud_preview.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/gameplay_scene.h"
#include "game/scenes/menu_placeholder_scene.h"
#include "game/scenes/showroom_scene.h"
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
}

}  // namespace td
