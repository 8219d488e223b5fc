/*
 * Replays a recorded run on a rival's car. Haunt prepares the car once; from then on Update reads
 * the rival's race clock each frame, looks up the run at that time and sets position and speed
 * directly. Past the recording's end it works out a braking roll instead.
 */
#include "game/race/ghost_car.h"

#include <algorithm>

#include "engine/audio/engine_sound.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/car_controller.h"
#include "game/race/car_helper.h"
#include "game/race/game_manager.h"
#include "game/race/ghost_run.h"

namespace td {

namespace {

// mph lost per second once the recording has ended.
constexpr float kBraking = 12;

// Works on a copy, so cars sharing the original material keep their look.
MaterialPtr GhostMaterial(const Material& original) {
  auto ghost = std::make_shared<Material>(original);
  ghost->blend = BlendMode::Transparent;
  ghost->SetColor("_BASE_COLOR", GhostCar::kTint);
  ghost->SetColor("_EMISSION_COLOR", glm::vec4(GhostCar::kTint.r, GhostCar::kTint.g, GhostCar::kTint.b, 1));
  ghost->SetFloat("_EmissionIntensity", 0.6f);
  ghost->SetTexture("_BASE_COLOR_MAP", Texture{});
  return ghost;
}

}  // namespace

GhostCar* GhostCar::Haunt(CarController& car, const GhostRun& run, GameManager& race) {
  // The driving model stands aside: the run says where the car is.
  car.isMenu = true;
  if (EngineSound* sound = car.engineSound.get()) sound->SetEnabled(false);
  for (MeshRenderer* renderer : car.gameObject()->GetComponentsInChildren<MeshRenderer>(true))
    for (MaterialPtr& material : renderer->sharedMaterials)
      if (material) material = GhostMaterial(*material);
  auto* ghost = car.gameObject()->AddComponent<GhostCar>();
  // Run and race are kept as plain pointers, so both must outlive the ghost.
  ghost->run = &run;
  ghost->car = Ref<CarController>(&car);
  ghost->race = &race;
  return ghost;
}

void GhostCar::PlaceAt(float distance) {
  CarController& c = *car;
  c.transform().SetPosition(start + glm::normalize(c.drivingDirection) * (distance * race->startOpponentDistance));
}

void GhostCar::Update() {
  CarController* c = car.get();
  if (!c || !run || run->Empty() || !race) return;
  // The start is taken on the first usable frame, before any replayed move, because all distances
  // are measured from it.
  if (!placed) {
    start = c->transform().position();
    placed = true;
  }
  if (!race->rivalGreen || Time::deltaTime() <= 0) return;
  // The clock the race flow is about to reach this frame.
  const float clock = race->opponentTime + (race->hasOpponentFinished ? 0.0f : Time::deltaTime());
  const TraceSample& last = run->samples.back();
  if (clock <= last.time) {
    const TraceSample at = run->At(clock);
    PlaceAt(at.distance);
    c->currentSpeed = at.speed;
  } else {
    const float over = clock - last.time;
    // Capping the time at the stop keeps the braking formula from rolling the car backwards. From
    // 120 mph it stops after 10 seconds; 4 seconds in, it has 72 mph left.
    const float rolling = std::min(over, last.speed / kBraking);
    const float metres = (last.speed * rolling - 0.5f * kBraking * rolling * rolling) * CarHelper::kUnitsPerMphSecond;
    // PlaceAt expects a fraction of the race distance, so the metres are divided by it.
    PlaceAt(last.distance + (race->startOpponentDistance > 0 ? metres / race->startOpponentDistance : 0));
    c->currentSpeed = std::max(0.0f, last.speed - kBraking * over);
  }
  c->RotateWheels();
}

}  // namespace td
