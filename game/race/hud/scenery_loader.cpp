/*
 * Start makes a single day-or-night choice and derives the fog, the sky, the camera background and
 * the city scene from it, so that they agree. The scene name it keeps in loadedScene is what
 * OnDestroy later unloads.
 */
#include "game/race/hud/scenery_loader.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/graphic.h"
#include "game/data/strip_rules.h"
#include "game/race/hud/race_links.h"
#include "game/race/race_manager.h"

namespace td {

bool SceneryLoader::ChooseNight(RaceData::EnviroType enviroType) {
  switch (enviroType) {
    case RaceData::EnviroType::CityNight:
      return true;
    case RaceData::EnviroType::Random:
      return Random::value() > 0.5f;
    case RaceData::EnviroType::CityDay:
      break;
  }
  return false;
}

glm::vec4 SceneryLoader::FogColor(bool night) { return HexColor(night ? "#3C393F" : "#B0A99B"); }

void SceneryLoader::Start() {
  // With no current race record, the default enviroType of a fresh RaceData decides.
  const RaceData::EnviroType choice =
      RaceManager::currentRaceData ? RaceManager::currentRaceData->enviroType : RaceData{}.enviroType;
  const bool night = ChooseNight(choice);
  const glm::vec4 fog = FogColor(night);
  RenderSettings& settings = RenderSettings::Of(*gameObject()->scene());
  settings.fogColor = fog;
  settings.skybox = night ? nightSkybox : daySkybox;
  if (Camera* camera = race_links::MainCamera()) camera->backgroundColor = fog;

  loadedScene = night ? strip::kNightSceneryName : strip::kDaySceneryName;
  // Additive mode leaves the race scene, and this component in it, loaded beside the city.
  Engine::Current().scenes.LoadScene(loadedScene, LoadSceneMode::Additive);
}

void SceneryLoader::OnDestroy() {
  // An empty name means Start has not loaded a city; the engine may also be gone already at
  // shutdown.
  if (!loadedScene.empty() && Engine::Exists()) Engine::Current().scenes.UnloadSceneAsync(loadedScene);
}

}  // namespace td
