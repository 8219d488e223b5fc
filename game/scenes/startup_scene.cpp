#include "game/scenes/startup_scene.h"

#include "engine/core/engine.h"
#include "game/shell/frame_update_host.h"
#include "game/data/manager_assets.h"
#include "game/data/managers.h"

namespace td {

void BuildStartupScene(ManagerAssets& managers, Scene&) {
  GameObject::Create("Startup");

  // The first registry survives every scene load, so the one frame-update host that ticks the
  // managers rides on it and stays active in the menus and the race. A reloaded start-up scene (the
  // tutorial reset) brings a registry that stands down, and no second host.
  const bool first = Managers::Instance() == nullptr;
  GameObject* registry = GameObject::Create("Managers");
  registry->AddComponent<Managers>()->soManagers = managers.soManagers;
  if (first) registry->AddComponent<FrameUpdateHost>();
}

}  // namespace td
