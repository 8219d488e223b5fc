#include "game/scenes/startup_scene.h"

#include "engine/core/engine.h"
#include "game/data/manager_assets.h"
#include "game/data/managers.h"
#include "game/scenes/outside_services_setup.h"
#include "game/scenes/scene_context.h"
#include "game/shell/frame_update_host.h"

namespace td {

void BuildStartupScene(const SceneContext& context, Scene&) {
  GameObject::Create("Startup");

  // The first registry survives every scene load, so the one frame-update host that ticks the
  // managers rides on it and stays active in the menus and the race, and so do analytics and the
  // remote parameters. A reloaded start-up scene (the tutorial reset) brings a registry that stands
  // down, and none of these a second time.
  const bool first = Managers::Instance() == nullptr;
  GameObject* registry = GameObject::Create("Managers");
  registry->AddComponent<Managers>()->soManagers = context.managers->soManagers;
  if (!first) return;
  registry->AddComponent<FrameUpdateHost>();
  AddOutsideServices(*registry, context);
}

}  // namespace td
