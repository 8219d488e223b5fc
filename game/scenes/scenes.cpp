/*
 * Ties each scene name to a build index and a builder that runs with the scene it has to fill. The
 * builders capture what they need by value, so they don't depend on the caller's context staying
 * alive. Names matter beyond this table: the start-up scene asks for "Menu" by its name.
 */
#include "game/scenes/scenes.h"

#include "engine/core/engine.h"
#include "game/race/hud/hud_preview.h"
#include "game/scenes/car_pictures_scene.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/gameplay_scene.h"
#include "game/scenes/hangar_scene.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/showroom_scene.h"
#include "game/scenes/scenery/scenery_preview.h"
#include "game/scenes/scenery/scenery_scenes.h"
#include "game/scenes/startup_scene.h"
#include "game/shell/audio_manager.h"
#include "game/sound/built_in_sounds.h"

namespace td {

void RegisterScenes(SceneManager& scenes, const SceneContext& context) {
  scenes.Register("Startup", 0, [context](Scene& s) { BuildStartupScene(context, s); });
  // The menu scene plays the menu music (under the UI's sounds) and the menus' sounds.
  scenes.Register("Menu", 1, [context](Scene& s) {
    CreateAudioManager(kMenuMusic, 0.6f);
    BuildMenuScene(s, context);
  });
  scenes.Register("Gameplay", 2, [slowMotion = context.slowMotion](Scene& s) { BuildGameplayScene(s, slowMotion); });
  scenes.Register("Hangar", 3, [](Scene& s) { BuildHangarScene(s); });
  // Scenes registered with -1 share that index, so it can't tell them apart; their names can.
  scenes.Register("Gallery", -1, [](Scene& s) { BuildGalleryScene(s); });
  scenes.Register("Showroom", -1, [](Scene& s) { BuildShowroomScene(s); });
  scenes.Register("CarPictures", -1, [context](Scene& s) { BuildCarPicturesScene(s, context); });
  scenes.Register("HudPreview", -1, [moment = context.hudPreview](Scene& s) { BuildHudPreviewScene(s, moment); });
  scenes.Register(kDaySceneryName, 4, [](Scene& s) { BuildScenery(s, false); });
  scenes.Register(kNightSceneryName, 5, [](Scene& s) { BuildScenery(s, true); });
  // The view starts as Start so it has a defined value before parsing. Any scenery text other than
  // exactly "night" gives the day version.
  scenes.Register(kSceneryPreviewName, -1, [context](Scene& s) {
    SceneryView view = SceneryView::Start;
    ParseSceneryView(context.sceneryView, view);
    BuildSceneryPreview(s, context.scenery == "night", view);
  });
}

}  // namespace td
