#include "game/garage/hangar/hangar_manager.h"

#include "engine/core/engine.h"
#include "engine/render/render_settings.h"

namespace td {

HangarManager* HangarManager::Instance() {
  static Ref<HangarManager> cached;
  if (HangarManager* live = cached.get(); live && !live->gameObject()->destroyed()) return live;
  cached = Ref<HangarManager>(FindObjectOfType<HangarManager>());
  return cached.get();
}

void HangarManager::SetGaragePostion(bool isHangar) {
  if (GameObject* spot = garage.get()) spot->transform.SetPosition(isHangar ? kHangarSpot : kShowroomSpot);
  if (GameObject* set = hangar.get()) set->SetActive(isHangar);
}

void HangarManager::Start() {
  // The menu scene stays the active one (the race flow and the navigation look for it), so it takes
  // the hangar's light instead of the hangar becoming active.
  Scene* own = gameObject()->scene();
  Scene* active = Engine::Current().scenes.GetActiveScene();
  if (own && active && own != active) RenderSettings::Of(*active) = RenderSettings::Of(*own);
}

}  // namespace td
