// The two cars of a race: spawning them from the shared car template, their performance records,
// paints and markers, the opponent's rollover lottery, and the frame distances are measured in.
#include "engine/audio/engine_sound.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/follow_camera.h"
#include "engine/render/particle_system.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/car_models/car_model.h"
#include "game/car_models/car_model_builder.h"
#include "game/data/cars_manager.h"
#include "game/data/strip_rules.h"
#include "game/race/car_helper.h"
#include "game/race/car_template.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/ghost_car.h"
#include "game/race/headlight_beams.h"
#include "game/race/hud/race_progress_slider.h"
#include "game/race/opponent.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/race/race_mode.h"
#include "game/race/race_sounds.h"
#include "game/race/spawn_point.h"

namespace td {

namespace {

// Both uses multiply this on the right of a rotation, so the turn is about the car's own up axis
// rather than the world's.
glm::quat TurnAboutUp(float degrees) { return Transform::Euler({0, degrees, 0}); }

}  // namespace

// Builds the parts both cars share and hands the model back through carModel; carInfo,
// drivingDirection, gameManager and the paint are left to LoadPlayer and LoadOpponent.
Ref<CarController> GameManager::InstantiateCar(SpawnPoint& spawnPoint, const CarAsset& carAsset, Ref<CarModel>& carModel) {
  const glm::vec3 spawn = spawnPoint.transform().position();
  // Spawn points stand a little above the tarmac; a car sits on it whatever they say.
  glm::vec3 position{spawn.x, strip::kSurfaceY, spawn.z};
  RaycastHit hit;
  // The hit's height is left out on purpose of the position, which keeps strip::kSurfaceY; with no
  // hit the spawn point's own x and z stand.
  if (Physics::Raycast(spawn, {0, -1, 0}, hit)) {
    position.x = hit.point.x;
    position.z = hit.point.z;
  }

  // Like a template instantiated whole: the parts wake up once everything is in place (the flames
  // and the smoke must not start playing before they are told they wait for nitro and scraping).
  BuildScope scope;
  GameObject* carObject = CarTemplate::Instantiate("Car");
  auto* car = carObject->GetComponent<CarController>();
  carObject->transform.SetPosition(position);
  // The negative offset pairs with the positive one in GetCorrectTransform: with an offset of 90
  // the car stands turned by -90, and adding 90 back gives the spawn point's rotation again.
  // Change both signs together or neither.
  carObject->transform.SetRotation(spawnPoint.transform().rotation() * TurnAboutUp(-car->rotationOffset));

  CarModel* model = BuildCarModel(carAsset, car->carSlot.get());
  // On the tarmac the car casts its soft shadow as it does in the garage.
  model->EnableFakeShadow();
  HeadlightBeams::Fit(*carObject, *model);
  carModel = model;
  car->wheels = {model->wheelRL, model->wheelRR, model->wheelFL, model->wheelFR};
  car->collider = model->carCollider;
  for (const glm::vec3& nitroPosition : model->nitroPositions)
    car->nitros.push_back(CarTemplate::CreateNitroFlame(*car, nitroPosition));
  // An asset without an engine-sound template of its own falls back to the car's default.
  car->engineSound =
      CarTemplate::CreateEngineSound(*car, carAsset.engineSoundTemplate.value_or(car->defaultEngineSound));
  return car;
}

// Must run before LoadOpponent, which reads playerController to place the rival's sound. If there
// is no car to race, playerController stays empty and Update returns before the clocks and the
// countdown.
void GameManager::LoadPlayer() {
  RaceFlowLinks& links = RaceFlowLinks::Get();
  // The tutorial car is copied into a CarData of its own. When the link is unset or gives no car,
  // even a tutorial race uses the selected car.
  if (isTutorial && links.tutorialCar && links.tutorialCar())
    playerCarData = std::make_shared<CarData>(*links.tutorialCar());
  else if (selectedCar)
    playerCarData = selectedCar->Value();
  if (!playerCarData || !playerCarData->CarAsset) {
    Log::Error("GameManager: the player has no car to race");
    return;
  }
  const CarAsset& asset = *playerCarData->CarAsset;
  Ref<CarModel> model;
  Ref<CarController> car = InstantiateCar(*playerSpawnPoint, asset, model);

  // Grip comes before gear here, unlike the order of the fields in GameManager. All five have the
  // same type, so the compiler would not notice a swap.
  const RaceStatTypes stats{powerStatType, accelerationStatType, gripStatType, gearStatType, nitroStatType};
  car->carInfo = CarHelper::CreateCarInfo(*playerCarData, stats, false);
  // Both cars take their direction from the opponent's spawn point, so they drive exactly
  // parallel.
  car->drivingDirection = opponentSpawnPoint->transform().forward();
  car->gameManager = this;

  PaintMaterialPtr paint = carsManager ? carsManager->GetPaint(playerCarData->paintKey) : nullptr;
  if (paint) {
    model->Paint(paint);
    // Update moves this slider by the player's distance from the start, so it carries the player's
    // colour despite its name.
    if (RaceProgressSlider* marker = hud.opponentProgress.get())
      marker->Initialize(paint->GetColor(PaintMaterial::colorProperty));
  }

  car->engineSound->settings.turbo = TurboBoost(*playerCarData);
  playerController = car;
  // The full run to the finish is the divisor for the progress marker: with 400 here, a car 100
  // from its spawn point shows 0.25.
  raceTrackLenght = startPlayerDistance =
      CarHelper::Distance(GetCorrectTransform(*car), finishFlag ? finishFlag->transform.position() : glm::vec3(0.0f));
  if (FollowCamera* follow = virtualCamera.get()) {
    follow->Follow(car->gameObject());
    follow->LookAt(car->gameObject());
  }
}

// Not called in a tutorial. On failure opponentController stays empty, and outside a tutorial
// Update then returns before the countdown.
void GameManager::LoadOpponent() {
  if (!currentOpponent || !currentOpponent->carAsset) {
    Log::Error("GameManager: the race has no opponent to race against");
    return;
  }
  std::shared_ptr<CarData> carData = currentOpponent->GetCarData();
  const CarAsset& asset = *currentOpponent->carAsset;
  Ref<CarModel> model;
  Ref<CarController> car = InstantiateCar(*opponentSpawnPoint, asset, model);
  car->ai = true;
  car->drivingDirection = opponentSpawnPoint->transform().forward();
  car->gameManager = this;
  const GhostRun* ghost = RaceModes::Current().Ghost();
  // A ghost race neither draws a rollover nor counts towards the next one.
  if (!ghost) SetOpponentsRolloverChance(*car);

  if (ghost) {
    GhostCar::Haunt(*car, *ghost, *this);
    if (RaceProgressSlider* marker = hud.playerProgress.get()) marker->Initialize(GhostCar::kTint);
  } else if (currentOpponent->paint) {
    model->Paint(currentOpponent->paint);
    if (RaceProgressSlider* marker = hud.playerProgress.get())
      marker->Initialize(currentOpponent->paint->GetColor(PaintMaterial::colorProperty));
  }

  const RaceStatTypes stats{powerStatType, accelerationStatType, gripStatType, gearStatType, nitroStatType};
  car->carInfo = CarHelper::CreateCarInfo(*carData, stats, true, RaceFlowLinks::Get().OpponentsAcceleration());

  car->engineSound->settings.turbo = TurboBoost(*carData);
  if (CarController* player = playerController.get()) {
    // This refers to the shared temp object, so it holds only until the next GetCorrectTransform
    // call; the rival's position is therefore read from its own transform.
    const Transform& facing = GetCorrectTransform(*player);
    car->engineSound->SetPan(RivalPan(facing.position(), car->transform().position(), facing.right()));
  }
  opponentTime = 0;
  opponentController = car;
  startOpponentDistance =
      CarHelper::Distance(GetCorrectTransform(*car), finishFlag ? finishFlag->transform.position() : glm::vec3(0.0f));
}

// Needs currentOpponent, which LoadOpponent has checked. The counter is static and outlives the
// scene, so a restarted race counts again.
void GameManager::SetOpponentsRolloverChance(CarController& car) {
  RaceManager::racesFromLastRollover += 1;
  // After a reset to 0 the next three races count 1, 2 and 3 and stop here; the fourth is the
  // first that can draw.
  if (RaceManager::racesFromLastRollover < 4) return;
  // With a chance of 0.2 a draw of 0.35 ends here and one of 0.1 goes on. A failed draw leaves the
  // counter alone, so the next race draws again.
  if (Random::value() > currentOpponent->opponentRolloverChance) return;
  car.opponentRolloverGear = Random::Range(5, 7);
  RaceManager::racesFromLastRollover = 0;
}

// Each call overwrites and returns the same temp object, so take what you need from one car before
// asking for the other. StartUp must have created tempCarTransform first.
Transform& GameManager::GetCorrectTransform(CarController& car) {
  Transform& temp = tempCarTransform->transform;
  temp.SetPosition(car.transform().position());
  temp.SetRotation(car.transform().rotation() * TurnAboutUp(car.rotationOffset));
  return temp;
}

}  // namespace td
