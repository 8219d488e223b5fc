#include "game/scenes/gameplay_scene.h"

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/follow_camera.h"
#include "game/data/strip_rules.h"
#include "game/shell/audio_manager.h"
#include "game/sound/built_in_sounds.h"
#include "game/data/car_catalogue.h"
#include "game/data/cars_manager.h"
#include "game/data/managers.h"
#include "game/race/chase_feel.h"
#include "game/race/finish_slow_motion.h"
#include "game/race/game_manager.h"
#include "game/race/race_recorder.h"
#include "game/race/hud/race_hud_builder.h"
#include "game/race/hud/scenery_loader.h"
#include "game/race/spawn_point.h"
#include "game/scenes/scenery/finish_gantry.h"
#include "game/tutorial/race_lessons/race_lessons_builder.h"

namespace td {

namespace {

// The strip runs from the start line at z = 0 towards -z, three lanes wide: the player takes the
// middle one, the opponent the one to its left (x = +lane width, the cars face -z) or, on the inverted
// side, the one to its right.

// The race's music bed, well under the engines (the player's runs at 0.85).
constexpr float kRaceMusicVolume = 0.3f;

// Facing down the strip (-z).
const glm::vec3 kDownTheStrip{0, 180, 0};

SpawnPoint* CreateSpawnPoint(const char* name, float x) {
  GameObject* point = GameObject::Create(name);
  point->transform.localPosition = {x, 0, 0};
  point->transform.SetLocalEulerAngles(kDownTheStrip);
  return point->AddComponent<SpawnPoint>();
}

FollowCamera* CreateVirtualCamera(const char* name, GameObject* parent, glm::vec3 position, glm::vec3 euler,
                                  float fieldOfView, bool active) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform.localPosition = position;
  object->transform.SetLocalEulerAngles(euler);
  auto* camera = object->AddComponent<FollowCamera>();
  camera->fieldOfView = fieldOfView;
  camera->farClipPlane = 1500;
  object->SetActive(active);
  return camera;
}

}  // namespace

void BuildGameplayScene(Scene&, bool slowMotion) {
  CreateAudioManager(kRaceMusic, kRaceMusicVolume);

  GameObject* track = GameObject::Create("Track");
  GameObject* ground = GameObject::Create("Ground", track);
  ground->transform.localPosition = {0, strip::kSurfaceY - 0.5f, -700};
  ground->AddComponent<BoxCollider>()->size = {60, 1, 1500};

  // The finish gantry with its flag and billboard goes where the race puts the finish.
  GameObject* flags = GameObject::Create("Flags", track);
  const FinishPieces finish = BuildFinishGantry(flags);

  SpawnPoint* player = CreateSpawnPoint("PlayerSpawnPoint", 0);
  SpawnPoint* opponent = CreateSpawnPoint("OpponentSpawnPoint", strip::kLaneWidth);

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->farClipPlane = 1500;
  // A 4:3 or upright window sees both lanes as a 16:9 one does, with more sky and road.
  camera->minAspect = 16.0f / 9.0f;
  cameraObject->AddComponent<CameraBrain>();
  GameObject* rig = GameObject::Create("Cameras");
  // A low look back at the grid while the race loads.
  FollowCamera* startCamera =
      CreateVirtualCamera("StartCamera", rig, {-4.5f, -0.9f, -12}, {2, 160, 0}, 40, true);
  FollowCamera* followCamera = CreateVirtualCamera("FollowCamera", rig, {0, 0.2f, 7}, {10, 180, 0}, 36, false);
  followCamera->transposer.followOffset = {0, chase_view::kHeight, -chase_view::kDistance};
  followCamera->lookAtOffset = {0, chase_view::kLookHeight, 0};
  // No lag along the strip: the car pulls away at the speeds of a drag race, and the chase keeps a
  // fixed distance behind it.
  followCamera->transposer.damping = {0.3f, 0.3f, 0};
  cameraObject->AddComponent<ChaseFeel>()->chase = followCamera;
  // Beside the line, a little past it and high enough to see over the barrier, looking back at the
  // cars as they come; it pans along the line.
  FollowCamera* finishCamera =
      CreateVirtualCamera("FinishCamera", flags, {-14.5f, strip::kSurfaceY + 3.4f, -12}, {8, 35, 0}, 45, false);

  const RaceHud hud = BuildRaceHud();

  GameObject* flow = GameObject::Create("GameManager");
  flow->AddComponent<SceneryLoader>();
  auto* race = flow->AddComponent<GameManager>();
  flow->AddComponent<RaceRecorder>()->race = race;
  if (slowMotion) {
    race->slowMotion = Ref<FinishSlowMotion>(flow->AddComponent<FinishSlowMotion>());
    race->slowMotion->race = Ref<GameManager>(race);
  }
  const RaceStatTypes& stats = CarCatalogue::Current().raceStats;
  race->carsManager = Managers::FindManager<CarsManager>();
  race->powerStatType = stats.power;
  race->accelerationStatType = stats.acceleration;
  race->gearStatType = stats.gear;
  race->gripStatType = stats.grip;
  race->nitroStatType = stats.nitro;
  race->flagsParent = flags;
  race->finishFlag = finish.finishFlag;
  race->finishBillboard = finish.finishBillboard;
  race->playerSpawnPoint = player;
  race->opponentSpawnPoint = opponent;
  race->mainCamera = camera;
  race->virtualCamera = followCamera;
  race->startCamera = startCamera->gameObject();
  race->finishCamera = finishCamera->gameObject();
  race->hud = hud;
  BuildRaceLessons(hud);
}

}  // namespace td
