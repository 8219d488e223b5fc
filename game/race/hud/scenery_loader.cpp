#include "game/race/hud/scenery_loader.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "game/race/hud/race_links.h"

namespace td {

bool SceneryLoader::ChooseNight(int enviroType) {
  if (enviroType == 1) return true;
  if (enviroType == 2) return Random::value() > 0.5f;
  return false;
}

glm::vec4 SceneryLoader::FogColor(bool night) { return HexColor(night ? "#3C393F" : "#B0A99B"); }

void SceneryLoader::Start() {
  const bool night = ChooseNight(race_links::EnviroType());
  loadedScene = night ? kNightScene : kDayScene;
  Engine::Current().scenes.LoadScene(loadedScene, LoadSceneMode::Additive);
}

void SceneryLoader::OnDestroy() {
  if (!loadedScene.empty() && Engine::Exists()) Engine::Current().scenes.UnloadSceneAsync(loadedScene);
}

}  // namespace td
