#include "game/scenes/startup_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_factory.h"
#include "game/data/manager_assets.h"
#include "game/data/managers.h"
#include "game/menus/init.h"
#include "game/scenes/outside_services_setup.h"
#include "game/scenes/scene_context.h"
#include "game/shell/frame_update_host.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

namespace {
LoadingCircle* BuildLoadingScreen() {
  Canvas* canvas = ui::CreateCanvas("LoadingCanvas");
  GameObject* root = canvas->gameObject();
  Shape* backdrop = ui::CreateShape(root, "Backdrop", Shape::Kind::Rect, {0, 0}, palette::backdrop);
  backdrop->GetComponent<RectTransform>()->Stretch({-40, -40, -40, -40});
  widgets::Caption(root, "Name", "TARMAC <b>DASH</b>", 96, {1200, 140}, {0, 120}, false, palette::text,
                   TextAlign::Center);
  // A three-quarter ring that turns: the gap shows the motion even in a still frame.
  Shape* track = ui::CreateShape(root, "Track", Shape::Kind::Circle, {150, 150}, WithAlpha(palette::text, 0.10f),
                                 {0, -110});
  track->thickness = 14;
  Shape* ring = ui::CreateShape(root, "LoadingCircle", Shape::Kind::Arc, {150, 150}, ui::theme().accent, {0, -110});
  ring->thickness = 14;
  ring->startAngle = 0;
  ring->endAngle = 270;
  widgets::Caption(root, "Loading", "LOADING", 28, {400, 40}, {0, -230}, true, palette::textDim, TextAlign::Center);
  return ring->gameObject()->AddComponent<LoadingCircle>();
}
}  // namespace

void BuildStartupScene(const SceneContext& context, Scene&) {
  // The first registry survives every scene load, so the one frame-update host that ticks the
  // managers rides on it and stays active in the menus and the race, and so do analytics, the
  // remote parameters and the purchases. A reloaded start-up scene (the tutorial reset) brings a
  // registry that stands down, and none of these a second time.
  const bool first = Managers::Instance() == nullptr;
  GameObject* registry = GameObject::Create("Managers");
  registry->AddComponent<Managers>()->soManagers = context.managers->soManagers;
  if (first) {
    registry->AddComponent<FrameUpdateHost>();
    AddOutsideServices(*registry, context);
  }

  LoadingCircle* circle = BuildLoadingScreen();
  Init* init = GameObject::Create("Startup")->AddComponent<Init>();
  init->sceneToLoad = "Menu";
  init->loadingCircle = Ref<LoadingCircle>(circle);
}

}  // namespace td
